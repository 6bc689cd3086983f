/*
 * Copies the target's x and y to this object and any Camera beside it each tick, then applies the
 * shared poison flag.
 */
#include "control/cam.hpp"

#include "platform/view/Camera.hpp"

namespace arcwood {

ARCWOOD_REGISTER(cam);

void cam::describe(platform::Describer<cam>& d) {
    d.field("objectEffact", &cam::objectEffact)
        .minLength("objectEffact", 1)
        .field("target", &cam::target)
        .runtime("t", &cam::t)
        .statik("boolEffact", &cam::boolEffact);
}

// Copied once, so assigning target later does not redirect the camera.
void cam::begin() { t = target; }

void cam::tick() {
    const platform::Vec3 over = t->position();
    // The camera keeps its own depth whatever the target's.
    object().setPosition(platform::Vec3(over.x, over.y, object().position().z));
    if (auto* view = object().find<platform::Camera>()) view->placeAt(platform::Vec2(over));
    // Written every tick, so the flag overrides any other change to this object's active state.
    objectEffact[0]->setActive(boolEffact[0]);
}

}  // namespace arcwood
