/*
 * Turns its object about its local z axis every tick: rate 90 and deltaTime 0.02 give 1.8 degrees.
 */
#include "platform/demo/DemoSpinner.hpp"

#include "platform/core/Engine.hpp"

namespace platform::demo {

ARCWOOD_REGISTER(DemoSpinner);

void DemoSpinner::describe(Describer<DemoSpinner>& d) { d.field("rate", &DemoSpinner::rate); }

void DemoSpinner::tick() { object().rotateAboutLocalAxis(Vec3(0.0f, 0.0f, 1.0f), rate * time().deltaTime); }

}  // namespace platform::demo
