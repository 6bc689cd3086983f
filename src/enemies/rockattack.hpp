#pragma once
#include "platform/content/Describe.hpp"
#include "platform/physics/RigidBody.hpp"

namespace arcwood {

/// An enemy without effect: it only takes its own rigid body in begin.
class rockattack : public platform::Behaviour {
    ARCWOOD_COMPONENT(rockattack);

    platform::ObjectRef player;
    platform::Ref<platform::RigidBody> rb;
    float dushSpeed = 0.0f;

    void begin() override;
};

}  // namespace arcwood
