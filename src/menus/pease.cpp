/*
 * Freezes the game by setting the engine's time scale to 0 and showing a menu object, and undoes
 * both on resume. The flag carries the state between calls: begin only sets it, and the first tick
 * then stops time.
 */
#include "menus/pease.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(pease);

void pease::describe(platform::Describer<pease>& d) {
    d.field("pauseMenuUI", &pease::pauseMenuUI)
        .field("startButton", &pease::startButton)
        .runtime("paused", &pease::paused)
        .operation("unpauseTheGame", &pease::unpauseTheGame)
        .operation("pauseTheGame", &pease::pauseTheGame);
}

void pease::begin() {
    paused = true;
    pauseMenuUI.get().setActive(true);
}

void pease::tick() {
    if (paused) platform::time().timeScale = 0.0f;
}

void pease::unpauseTheGame() {
    // Without this the next tick would put the scale back to 0.
    paused = false;
    platform::time().timeScale = 1.0f;
    pauseMenuUI.get().setActive(false);
}

void pease::pauseTheGame() {
    paused = true;
    platform::time().timeScale = 0.0f;
    pauseMenuUI.get().setActive(true);
    startButton.get().setActive(false);
}

}  // namespace arcwood
