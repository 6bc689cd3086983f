/*
 * Supplies the stateless geometry that moving enemies combine: measure, step, then turn along the
 * offset that is left.
 */
#include "enemies/enemyMotion.hpp"

namespace arcwood {

float distance3(platform::Vec3 a, platform::Vec3 b) { return glm::distance(a, b); }

float distance2(platform::Vec3 a, platform::Vec3 b) {
    // Dropping z keeps depth out of the result: from (0, 0, 0) to (3, 4, 12) this gives 5, where
    // distance3 gives 13.
    return glm::distance(platform::Vec2(a.x, a.y), platform::Vec2(b.x, b.y));
}

void stepMover(platform::Object& mover, platform::Vec3 target, float speed, float dt) {
    // The product is a length: speed 3 at dt 0.02 moves 0.06 units.
    mover.setPosition(platform::stepToward(mover.position(), target, speed * dt));
}

platform::Vec2 heroOffset(const platform::Object& mover, platform::Vec3 hero) {
    const platform::Vec3 own = mover.position();
    return platform::Vec2(hero.x - own.x, hero.y - own.y);
}

void faceAlong(platform::Object& facing, platform::Vec2 movement) { facing.setUp(platform::Vec3(movement, 0.0f)); }

void flipAim(platform::Object& aim) { aim.rotateAboutLocalAxis(platform::Vec3(1.0f, 0.0f, 0.0f), 180.0f); }

}  // namespace arcwood
