#include "hero/HPpotion.hpp"

#include <string>

#include "hero/recordMath.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(HPpotion);

void HPpotion::describe(platform::Describer<HPpotion>& d) {
    d.field("hs", &HPpotion::hs).runtime("text", &HPpotion::text);
}

void HPpotion::begin() {
    if (auto* label = object().find<platform::TextLabel>()) text = platform::refTo(*label);
}

void HPpotion::tick() {
    // The label shows the count from before this frame's developer-key change.
    text->text = std::to_string(hs->potionHP);
    // Saturating, so holding the key long enough stops at 2147483647 instead of wrapping.
    if (platform::input().keyHeld("s")) hs->potionHP = addSaturating(hs->potionHP, 1);
}

}  // namespace arcwood
