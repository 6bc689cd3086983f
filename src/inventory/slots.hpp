#pragma once
#include <cstdint>

#include "inventory/Inventory1.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// A bag or equipment slot object, whose children are the items in it. At each tick with no
/// children it marks its bag index `i` and its equipment index `w` free; only this frees a slot,
/// so a slot emptied in one frame takes no item before the next.
class slots : public platform::Behaviour {
    ARCWOOD_COMPONENT(slots);

    /// The bag index this slot frees (0 for an equipment slot).
    std::int32_t i = 0;
    /// The equipment index this slot frees (0 for a bag slot).
    std::int32_t w = 0;

    void begin() override;
    void tick() override;
    /// Destroys every item in the slot; no stat changes, also for a worn item.
    void drop();

private:
    platform::Ref<Inventory1> inventory;
};

}  // namespace arcwood
