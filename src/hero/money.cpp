#include "hero/money.hpp"

#include <string>

#include "hero/recordMath.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(money);

void money::describe(platform::Describer<money>& d) { d.field("hs", &money::hs).runtime("text", &money::text); }

void money::begin() {
    if (auto* label = object().find<platform::TextLabel>()) text = platform::refTo(*label);
}

void money::tick() {
    // The label shows the count from before this frame's developer-key change.
    text->text = std::to_string(hs->money);
    // Saturating, so holding the key long enough stops at 2147483647 instead of wrapping.
    if (platform::input().keyHeld("a")) hs->money = addSaturating(hs->money, 200);
}

}  // namespace arcwood
