#include "inventory/throwWhenFilled.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(throwWhenFilled);

void throwWhenFilled::describe(platform::Describer<throwWhenFilled>& d) { d.field("button", &throwWhenFilled::button); }

// Set already in begin, so the first drawn frame shows the right look.
void throwWhenFilled::begin() { apply(); }

// After every tick, so an item bought or moved in this frame counts, and one that goes at the
// frame's end does not.
void throwWhenFilled::lateTick() { apply(); }

void throwWhenFilled::apply() {
    bool holdsItem = false;
    for (platform::SlotId id : object().childIds())
        if (const platform::Object* item = platform::engine().resolveObject(id); item && !item->isDestroyed())
            holdsItem = true;
    if (button->activeSelf() != holdsItem) button->setActive(holdsItem);
}

}  // namespace arcwood
