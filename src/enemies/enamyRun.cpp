/*
 * Does its work in the physics step: flee, perhaps fire the one shot, then turn toward the hero.
 * The hero's position is read once per step, so all three use the same point.
 */
#include "enemies/enamyRun.hpp"

#include "enemies/enemyMotion.hpp"
#include "enemies/gunShot.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(enamyRun);

void enamyRun::describe(platform::Describer<enamyRun>& d) {
    d.field("player", &enamyRun::player)
        .field("moveSpeed", &enamyRun::moveSpeed)
        .runtime("movement", &enamyRun::movement)
        .field("faceing", &enamyRun::faceing)
        .field("aim", &enamyRun::aim)
        .field("runingDistens", &enamyRun::runingDistens)
        .field("gun", &enamyRun::gun)
        .field("bullet", &enamyRun::bullet)
        .field("bulletSpeed", &enamyRun::bulletSpeed)
        .field("gunObject", &enamyRun::gunObject);
}

void enamyRun::physicsTick() {
    const platform::Vec3 hero = player->position();
    // The negative speed turns the step toward the hero into a step away from it. The shot test
    // below measures the distance afresh instead of reusing this result.
    if (distance3(object().position(), hero) < runingDistens)
        stepMover(object(), hero, -moveSpeed, platform::time().deltaTime);
    // A frame may hold several physics steps before the removal takes effect; the shot is fired once.
    if (gunObject && !object().isDestroyed() && distance3(object().position(), hero) < runingDistens) oneShot();
    movement = heroOffset(object(), hero);
    faceAlong(*faceing, movement);
}

void enamyRun::oneShot() {
    // Fired before the removal, while the gun is still in place; the negated speed sends the shot
    // against the gun's up direction.
    fireShot(bullet, *gun, -bulletSpeed);
    platform::engine().destroy(object());
}

void enamyRun::contactBegin(platform::Object& other) {
    if (other.tag == flipAreaTag) flipAim(*aim);
}

}  // namespace arcwood
