/*
 * Stops and restarts time through the engine's time scale, showing a menu object while stopped.
 * Both operations set the flag together with the scale, because tick enforces whatever the flag
 * says.
 */
#include "menus/stagePause.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(stagePause);

void stagePause::describe(platform::Describer<stagePause>& d) {
    d.field("pauseMenuUI", &stagePause::pauseMenuUI)
        .runtime("paused", &stagePause::paused)
        .operation("pauseTheGame", &stagePause::pauseTheGame)
        .operation("unpauseTheGame", &stagePause::unpauseTheGame);
}

// Only the menu is hidden here; the flag starts false, so time keeps running.
void stagePause::begin() { pauseMenuUI->setActive(false); }

void stagePause::tick() {
    if (paused) platform::time().timeScale = 0.0f;
}

void stagePause::pauseTheGame() {
    paused = true;
    platform::time().timeScale = 0.0f;
    pauseMenuUI->setActive(true);
}

void stagePause::unpauseTheGame() {
    paused = false;
    platform::time().timeScale = 1.0f;
    pauseMenuUI->setActive(false);
}

}  // namespace arcwood
