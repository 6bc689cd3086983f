#include "hero/jems.hpp"

#include <string>

#include "hero/recordMath.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(jems);

void jems::describe(platform::Describer<jems>& d) { d.field("hs", &jems::hs).runtime("text", &jems::text); }

void jems::begin() {
    if (auto* label = object().find<platform::TextLabel>()) text = platform::refTo(*label);
}

void jems::tick() {
    // The label shows the count from before this frame's developer-key change.
    text->text = std::to_string(hs->jem);
    // Saturating, so holding the key long enough stops at 2147483647 instead of wrapping.
    if (platform::input().keyHeld("s")) hs->jem = addSaturating(hs->jem, 50);
}

}  // namespace arcwood
