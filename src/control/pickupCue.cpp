/*
 * Matches the tag of a touched object against the pickup tags and plays the coin or potion sound,
 * leaving the object itself alone.
 */
#include "control/pickupCue.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(pickupCue);

void pickupCue::describe(platform::Describer<pickupCue>& d) {
    d.field("coinCue", &pickupCue::coinCue).field("potionCue", &pickupCue::potionCue);
}

void pickupCue::contactBegin(platform::Object& other) {
    if (other.tag == "money") coinCue->play();
    if (other.tag == "HPpotion" || other.tag == "MPpotion" || other.tag == "PFpotion") potionCue->play();
}

}  // namespace arcwood
