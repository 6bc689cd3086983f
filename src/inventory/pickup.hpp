#pragma once
#include "inventory/Inventory1.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// An item lying in the world: each time the hero (tag "Player") touches it while a bag slot is
/// free, a copy of its bag form goes into the first free slot. The pickup itself stays.
class pickup : public platform::Behaviour {
    ARCWOOD_COMPONENT(pickup);

    /// The bag form of the item.
    platform::Template itemButton;

    void begin() override;
    void contactBegin(platform::Object& other) override;

private:
    platform::Ref<Inventory1> inventory;
};

}  // namespace arcwood
