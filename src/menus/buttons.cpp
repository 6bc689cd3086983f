/*
 * Switches the hub's panels, with at most one open at a time. Every panel operation goes through
 * showPanels(), and toMine() returns to the all-closed state that begin() sets.
 */
#include "menus/buttons.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(buttons);

void buttons::describe(platform::Describer<buttons>& d) {
    d.field("Buttom", &buttons::Buttom)
        .field("startTheGameBottom", &buttons::startTheGameBottom)
        .field("hs", &buttons::hs)
        .operation("toMine", &buttons::toMine)
        .operation("toInventory", &buttons::toInventory)
        .operation("toUpGrade", &buttons::toUpGrade)
        .operation("toStore", &buttons::toStore)
        .operation("startTheGame", &buttons::startTheGame)
        .operation("toLevel0", &buttons::toLevel0);
}

// Sets all three on each call, so the open panel need not be remembered: toStore() after
// toInventory() turns panel 0 off and panel 2 on.
void buttons::showPanels(bool inventory, bool upgrade, bool store) {
    Buttom[0].get().setActive(inventory);
    Buttom[1].get().setActive(upgrade);
    Buttom[2].get().setActive(store);
}

void buttons::begin() { showPanels(false, false, false); }

void buttons::toMine() { showPanels(false, false, false); }

void buttons::toInventory() { showPanels(true, false, false); }

void buttons::toUpGrade() { showPanels(false, true, false); }

void buttons::toStore() { showPanels(false, false, true); }

void buttons::startTheGame() { startTheGameBottom.get().setActive(false); }

// Loads by build index, so the hub has to stay at index 0.
void buttons::toLevel0() { platform::engine().requestSceneLoad(0); }

}  // namespace arcwood
