#include "hero/PFpotion.hpp"

#include <string>

#include "hero/recordMath.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(PFpotion);

void PFpotion::describe(platform::Describer<PFpotion>& d) {
    d.field("hs", &PFpotion::hs).runtime("text", &PFpotion::text);
}

void PFpotion::begin() {
    if (auto* label = object().find<platform::TextLabel>()) text = platform::refTo(*label);
}

void PFpotion::tick() {
    // The label shows the count from before this frame's developer-key change.
    text->text = std::to_string(hs->potionPF);
    // Saturating, so holding the key long enough stops at 2147483647 instead of wrapping.
    if (platform::input().keyHeld("s")) hs->potionPF = addSaturating(hs->potionPF, 1);
}

}  // namespace arcwood
