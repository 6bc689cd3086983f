#pragma once
#include "inventory/Inventory1.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Beside a `pickup`: the item lying in the arena is gone once the hero's touch has put it into
/// the bag. A touch while the bag is full leaves it lying. Which of the two contact hooks runs
/// first is not fixed: a bag with room at the touch, or one that filled since the last frame,
/// tells that the item went in.
class pickupOnce : public platform::Behaviour {
    ARCWOOD_COMPONENT(pickupOnce);

    void begin() override;
    void tick() override;
    void contactBegin(platform::Object& other) override;

private:
    int occupied() const;

    platform::Ref<Inventory1> inventory;
    int occupiedBefore = 0;
};

}  // namespace arcwood
