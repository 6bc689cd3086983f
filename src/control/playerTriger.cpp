#include "control/playerTriger.hpp"

#include "control/obgectDestroer.hpp"
#include "hero/health.hpp"
#include "hero/mana.hpp"
#include "hero/recordMath.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(playerTriger);

void playerTriger::describe(platform::Describer<playerTriger>& d) {
    d.field("hs", &playerTriger::hs)
        .operation("HPpotion", &playerTriger::HPpotion)
        .operation("MPpotion", &playerTriger::MPpotion);
}

namespace {

constexpr float potionAmount = 20.0f;

}  // namespace

void playerTriger::contactBegin(platform::Object& other) {
    // A pickup already taken this frame (touched by a second collider of the hero) is gone.
    if (other.isDestroyed()) return;
    // Not clamped here: health and mana bring HP and MP back to their maxima on their next ticks.
    if (other.tag == "HPpotion") {
        health::HP += potionAmount;
        platform::engine().destroy(other);
    } else if (other.tag == "MPpotion") {
        mana::MP += potionAmount;
        platform::engine().destroy(other);
    } else if (other.tag == "money") {
        hs->money = addSaturating(hs->money, 1);
        platform::engine().destroy(other);
    } else if (other.tag == "PFpotion") {
        // The cure is done by the first timed object that ticks next.
        obgectDestroer::stopThePosion = true;
        platform::engine().destroy(other);
    }
}

void playerTriger::HPpotion() { health::HP += potionAmount; }

void playerTriger::MPpotion() { mana::MP += potionAmount; }

}  // namespace arcwood
