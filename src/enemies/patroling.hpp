#pragma once
#include <cstdint>

#include "platform/content/Describe.hpp"

namespace arcwood {

/// Walks to random spots inside a box, waits at each, and in its fleeing form (`monstrType` 1)
/// also flees a near hero. The two moves are not coordinated: the patrol pulls every frame and
/// the flight pushes every physics step.
class patroling : public platform::Behaviour {
    ARCWOOD_COMPONENT(patroling);

    platform::ObjectRef player;
    /// Units per second, for patrolling and for fleeing.
    float speed = 0.0f;
    /// The wait at each spot, in seconds.
    float startWaitTime = 0.0f;
    /// The current target spot, placed in scene coordinates by this behaviour.
    platform::ObjectRef moveSpot;
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    /// 1: also flee from a near hero.
    std::int32_t monstrType = 0;
    float runingDistens = 0.0f;

    void begin() override;
    void tick() override;
    void physicsTick() override;

private:
    void placeSpot();

    float waitTime = 0.0f;
};

}  // namespace arcwood
