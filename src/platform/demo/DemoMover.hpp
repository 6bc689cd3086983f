#pragma once
#include "platform/content/Describe.hpp"
#include "platform/physics/RigidBody.hpp"

namespace platform::demo {

/// Demo behaviour: pushes its body with the two axes, so a script can steer it.
class DemoMover : public Behaviour {
    ARCWOOD_COMPONENT(DemoMover);

    float force = 10.0f;

    void begin() override;
    void physicsTick() override;

private:
    Ref<RigidBody> body;
};

}  // namespace platform::demo
