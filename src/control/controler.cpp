#include "control/controler.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(controler);

void controler::describe(platform::Describer<controler>& d) {
    d.field("hs", &controler::hs)
        .field("basicSpeed", &controler::basicSpeed)
        .field("moveSpeed", &controler::moveSpeed)
        .runtime("caracter", &controler::caracter)
        .statik("adsSpeed", &controler::adsSpeed);
}

void controler::begin() {
    if (auto* body = object().find<platform::RigidBody>()) caracter = platform::refTo(*body);
}

void controler::tick() { moveSpeed = basicSpeed + static_cast<float>(hs->speed) + adsSpeed; }

void controler::physicsTick() {
    const float h = platform::input().axis(platform::Axis::Horizontal);
    const float v = platform::input().axis(platform::Axis::Vertical);
    // Only diagonal input turns the hero; the large depth keeps its forward axis on the depth
    // axis while its up axis points along (h, v).
    if (h != 0.0f && v != 0.0f)
        object().setRotation(platform::lookRotation(platform::Vec3(h, v, 4000.0f), platform::Vec3(0.0f, 0.0f, -1.0f)));
    // Inside a physics step deltaTime is the fixed step's length.
    const float dt = platform::time().deltaTime;
    caracter->addForce(platform::Vec2(h * moveSpeed * dt, v * moveSpeed * dt));
}

}  // namespace arcwood
