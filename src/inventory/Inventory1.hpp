#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The slot tables of the inventory: which bag and equipment slot objects exist and which are
/// occupied. One per scene, on the always-active object tagged "inventory". Index 0 of both
/// occupancy lists is reserved: every item marks it occupied at each tick, and so does the
/// inventory after all ticks, so no item lands in the reserved slot, which is never shown.
///
/// Which item form sits in which slot is kept in the progress file's "inventory" section: it is
/// brought back when the scene begins and written after a frame that changed it, so bought and
/// found items outlive scene changes and restarts, and the worn items match the record's bonuses.
class Inventory1 : public platform::Behaviour {
    ARCWOOD_COMPONENT(Inventory1);

    /// Occupancy of the bag slots, by bag index; at least as long as `slats`.
    platform::List<bool> isFull;
    platform::List<platform::ObjectRef> slats;
    /// Occupancy of the equipment slots: 1 is the strength slot, 2 the health slot.
    platform::List<bool> isFulls;
    platform::List<platform::ObjectRef> slatsEquipt;

    void begin() override;
    void lateTick() override;

    /// The lowest bag index whose slot is free, or -1 when every slot is taken; a short `isFull`
    /// raises at its first missing index.
    int firstFreeBagIndex() const;
    /// Tells the inventory that an item entered or left a slot in this frame.
    void noteChanged() { changed_ = true; }

private:
    void restore();
    void save();
    bool changed_ = false;
};

}  // namespace arcwood
