/*
 * Gives content a named operation, for instance for a button's click, that asks the engine to load
 * scene 1.
 */
#include "menus/levelsButton.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(levelsButton);

void levelsButton::describe(platform::Describer<levelsButton>& d) {
    d.operation("toLevelOpen", &levelsButton::toLevelOpen);
}

void levelsButton::toLevelOpen() { platform::engine().requestSceneLoad(1); }

}  // namespace arcwood
