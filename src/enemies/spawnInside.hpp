#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Brings a spawned enemy into the arena's play area (the object tagged "playArea") as it begins:
/// a spawner's random spot outside the walls or on an obstacle becomes the nearest free spot
/// inside. Without a play area the enemy stays where it was spawned.
class spawnInside : public platform::Behaviour {
    ARCWOOD_COMPONENT(spawnInside);

    void begin() override;
};

}  // namespace arcwood
