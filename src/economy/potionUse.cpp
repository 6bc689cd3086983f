/*
 * Toggles a list object and the engine's time scale together, with one flag recording which of the
 * two states is current.
 */
#include "economy/potionUse.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(potionUse);

void potionUse::describe(platform::Describer<potionUse>& d) {
    d.field("potionsList", &potionUse::potionsList)
        .field("openOrClose", &potionUse::openOrClose)
        .operation("openPotionsList", &potionUse::openPotionsList);
}

namespace {

constexpr float listTimeScale = 0.2f;

}  // namespace

// Hides the list and clears the flag together, so the first call to openPotionsList opens it
// however the content left the object.
void potionUse::begin() {
    potionsList->setActive(false);
    openOrClose = false;
}

void potionUse::openPotionsList() {
    platform::Object& list = potionsList.get();
    if (openOrClose) {
        platform::time().timeScale = 1.0f;
        list.setActive(false);
        openOrClose = false;
    } else {
        platform::time().timeScale = listTimeScale;
        list.setActive(true);
        openOrClose = true;
    }
}

}  // namespace arcwood
