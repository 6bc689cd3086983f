/*
 * Waits for the hero's first touch, shows the clear card, and after its time asks for the next
 * scene.
 */
#include "menus/endFlag.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(endFlag);

void endFlag::describe(platform::Describer<endFlag>& d) {
    d.field("clearCard", &endFlag::clearCard)
        .field("cardSeconds", &endFlag::cardSeconds)
        .field("nextScene", &endFlag::nextScene)
        .runtime("reached", &endFlag::reached)
        .runtime("shownFor", &endFlag::shownFor)
        .nonNegative("cardSeconds")
        .nonNegative("nextScene");
}

void endFlag::contactBegin(platform::Object& other) {
    // Later touches are ignored, so the card's time runs from the first one.
    if (reached || other.tag != "Player") return;
    reached = true;
    clearCard->setActive(true);
}

void endFlag::tick() {
    if (!reached) return;
    // Real seconds, so a paused game still leaves the card for the hub.
    shownFor += platform::time().unscaledDeltaTime;
    // With cardSeconds at 0 the load is requested on the first tick after the touch.
    if (shownFor >= cardSeconds) platform::engine().requestSceneLoad(nextScene);
}

}  // namespace arcwood
