#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Holds the level paused behind its pause menu until the player resumes; pauses it on request.
/// While held paused every tick stops time again, so other time-scale changes last one frame at most.
class pease : public platform::Behaviour {
    ARCWOOD_COMPONENT(pease);

    platform::ObjectRef pauseMenuUI;
    /// The pause menu's start button, shown as the scene lays it out until the first pause.
    platform::ObjectRef startButton;

    void begin() override;
    void tick() override;
    void unpauseTheGame();
    void pauseTheGame();

private:
    bool paused = false;
};

}  // namespace arcwood
