/*
 * The hero is looked up by tag once, in begin; each tick then stores the offset to its position
 * and faces the object along it.
 */
#include "enemies/snikAim.hpp"

#include "enemies/enemyMotion.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(snikAim);

void snikAim::describe(platform::Describer<snikAim>& d) {
    d.field("player", &snikAim::player).runtime("movement", &snikAim::movement);
}

void snikAim::begin() { player = platform::engine().findWithTag(heroTag); }

void snikAim::tick() {
    movement = heroOffset(object(), player->position());
    faceAlong(object(), movement);
}

}  // namespace arcwood
