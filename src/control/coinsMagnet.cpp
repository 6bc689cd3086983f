#include "control/coinsMagnet.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(coinsMagnet);

void coinsMagnet::describe(platform::Describer<coinsMagnet>& d) {
    // Content may name a player; begin replaces it by the object tagged "Player" all the same.
    d.field("moveSpeed", &coinsMagnet::moveSpeed).field("player", &coinsMagnet::player);
}

void coinsMagnet::begin() { player = platform::engine().findWithTag("Player"); }

void coinsMagnet::tick() {
    // Without a hero the coin stays where it is.
    const platform::Object* hero = player.tryGet();
    if (!hero) return;
    // Within one step the coin lands exactly on the hero; the result lies at depth 0.
    object().setPosition(
        platform::stepToward(object().position(), hero->position(), moveSpeed * platform::time().deltaTime));
}

}  // namespace arcwood
