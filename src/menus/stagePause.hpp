#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The side-view stage's pause: the stage starts running (it has no start card), and the pause
/// button or Esc stops time behind the pause menu until the player resumes. While paused every
/// tick stops time again, as the level's pause does.
class stagePause : public platform::Behaviour {
    ARCWOOD_COMPONENT(stagePause);

    platform::ObjectRef pauseMenuUI;

    void begin() override;
    void tick() override;
    void pauseTheGame();
    void unpauseTheGame();

private:
    bool paused = false;
};

}  // namespace arcwood
