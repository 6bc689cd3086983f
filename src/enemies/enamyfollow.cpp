/*
 * Steps the object toward the hero at the shared `moveSpeed` in tick, then turns the gun along the
 * offset that is left. The two contact handlers do the same flip, so passing right through a flip
 * area restores the aim.
 */
#include "enemies/enamyfollow.hpp"

#include "enemies/enemyMotion.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(enamyfollow);

void enamyfollow::describe(platform::Describer<enamyfollow>& d) {
    d.field("player", &enamyfollow::player)
        .runtime("movement", &enamyfollow::movement)
        .field("gun", &enamyfollow::gun)
        .field("aim", &enamyfollow::aim)
        .statik("moveSpeed", &enamyfollow::moveSpeed);
}

void enamyfollow::begin() { player = platform::engine().findWithTag(heroTag); }

void enamyfollow::tick() {
    // No stopping distance: the chaser walks onto the hero's position.
    const platform::Vec3 hero = player->position();
    stepMover(object(), hero, moveSpeed, platform::time().deltaTime);
    // Taken after the step, because heroOffset reads the mover's current position; before it, the
    // gun would lag one step behind.
    movement = heroOffset(object(), hero);
    faceAlong(*gun, movement);
}

void enamyfollow::contactBegin(platform::Object& other) {
    if (other.tag == flipAreaTag) flipAim(*aim);
}

void enamyfollow::contactEnd(platform::Object& other) {
    if (other.tag == flipAreaTag) flipAim(*aim);
}

}  // namespace arcwood
