/*
 * Follows the reference that begin copies from target, so a later change to target has no effect.
 */
#include "control/follow.hpp"

#include "platform/view/Camera.hpp"

namespace arcwood {

ARCWOOD_REGISTER(follow);

void follow::describe(platform::Describer<follow>& d) { d.field("target", &follow::target).runtime("t", &follow::t); }

void follow::begin() { t = target; }

void follow::tick() {
    const platform::Vec3 over = t->position();
    // With the target at (3, 4, 0) and this object at depth -10, it moves to (3, 4, -10).
    object().setPosition(platform::Vec3(over.x, over.y, object().position().z));
    if (auto* view = object().find<platform::Camera>()) view->placeAt(platform::Vec2(over));
}

}  // namespace arcwood
