/*
 * Looks up its body once in begin, then pushes it by the two input axes at each physics tick.
 */
#include "platform/demo/DemoMover.hpp"

#include "platform/core/Engine.hpp"

namespace platform::demo {

ARCWOOD_REGISTER(DemoMover);

void DemoMover::describe(Describer<DemoMover>& d) {
    d.field("force", &DemoMover::force).runtime("body", &DemoMover::body);
}

void DemoMover::begin() { body = refTo(object().get<RigidBody>()); }

void DemoMover::physicsTick() {
    // Both axes at 1 with force 10 push by (10, 10).
    const Vec2 axes(input().axis(Axis::Horizontal), input().axis(Axis::Vertical));
    body->addForce(axes * force);
}

}  // namespace platform::demo
