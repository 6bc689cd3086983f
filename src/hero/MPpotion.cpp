#include "hero/MPpotion.hpp"

#include <string>

#include "hero/recordMath.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(MPpotion);

void MPpotion::describe(platform::Describer<MPpotion>& d) {
    d.field("hs", &MPpotion::hs).runtime("text", &MPpotion::text);
}

void MPpotion::begin() {
    if (auto* label = object().find<platform::TextLabel>()) text = platform::refTo(*label);
}

void MPpotion::tick() {
    // The label shows the count from before this frame's developer-key change.
    text->text = std::to_string(hs->potionMP);
    // Saturating, so holding the key long enough stops at 2147483647 instead of wrapping.
    if (platform::input().keyHeld("a")) hs->potionMP = addSaturating(hs->potionMP, 1);
}

}  // namespace arcwood
