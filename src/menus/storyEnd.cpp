/*
 * Polls a dialogue's line counter each frame and swaps the next button for the ending card when
 * the lines run out.
 */
#include "menus/storyEnd.hpp"

namespace arcwood {

ARCWOOD_REGISTER(storyEnd);

void storyEnd::describe(platform::Describer<storyEnd>& d) {
    d.field("talk", &storyEnd::talk).field("card", &storyEnd::card).field("next", &storyEnd::next);
}

void storyEnd::begin() { card->setActive(false); }

void storyEnd::tick() {
    const vn& dialogue = *talk;
    const bool over = dialogue.sceneNum >= dialogue.nameText.size();
    // The card's own state serves as memory, so the objects are touched only on a change.
    if (over == card->activeSelf()) return;
    card->setActive(over);
    next->setActive(!over);
}

}  // namespace arcwood
