/*
 * Gives each user interface cue a callable operation that plays its own sound source. The
 * operations share no state and do not depend on one another, so they can be called in any order.
 */
#include "menus/uiGameAudio.hpp"

namespace arcwood {

ARCWOOD_REGISTER(uiGameAudio);

void uiGameAudio::describe(platform::Describer<uiGameAudio>& d) {
    // A cue takes two entries: the field for its sound source and the operation that plays it by
    // name.
    d.field("sword", &uiGameAudio::sword)
        .field("staff", &uiGameAudio::staff)
        .field("switchWapen", &uiGameAudio::switchWapen)
        .field("hpPotion", &uiGameAudio::hpPotion)
        .field("mpPotion", &uiGameAudio::mpPotion)
        .field("bag", &uiGameAudio::bag)
        .operation("swordSE", &uiGameAudio::swordSE)
        .operation("staffSE", &uiGameAudio::staffSE)
        .operation("switchWapenSE", &uiGameAudio::switchWapenSE)
        .operation("hpPotionSE", &uiGameAudio::hpPotionSE)
        .operation("mpPotionSE", &uiGameAudio::mpPotionSE)
        .operation("bagSE", &uiGameAudio::bagSE);
}

void uiGameAudio::swordSE() { sword.get().play(); }

void uiGameAudio::staffSE() { staff.get().play(); }

void uiGameAudio::switchWapenSE() { switchWapen.get().play(); }

void uiGameAudio::hpPotionSE() { hpPotion.get().play(); }

void uiGameAudio::mpPotionSE() { mpPotion.get().play(); }

void uiGameAudio::bagSE() { bag.get().play(); }

}  // namespace arcwood
