/*
 * Swaps the configured rigid-body reference for the object's own in begin, or clears it when the
 * object has none; nothing runs per frame.
 */
#include "enemies/rockattack.hpp"

namespace arcwood {

ARCWOOD_REGISTER(rockattack);

void rockattack::describe(platform::Describer<rockattack>& d) {
    d.field("player", &rockattack::player).field("rb", &rockattack::rb).field("dushSpeed", &rockattack::dushSpeed);
}

void rockattack::begin() {
    platform::RigidBody* own = object().find<platform::RigidBody>();
    rb = own ? platform::refTo(*own) : platform::Ref<platform::RigidBody>();
}

}  // namespace arcwood
