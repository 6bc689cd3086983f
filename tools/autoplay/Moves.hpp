#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/Template.hpp"

namespace platform {
class Engine;
}

namespace autoplay {

/// One frame of a player's input: the stick and the on-screen buttons tapped.
struct Moves {
    float horizontal = 0.0f;
    float vertical = 0.0f;
    /// Paths of the buttons tapped in this frame, in order.
    std::vector<std::string> taps;
};

/// Feeds the moves to the game as a player's touches do: the stick's axes, then each tapped
/// button's click (a hidden or greyed button takes no tap).
void applyMoves(platform::Engine& engine, const Moves& moves);

/// The moves as steps of the simulator's script, for frame `frame`: the axes, and the taps as
/// clicks. Played by `arcwood --headless --script`, they repeat the run.
void appendScriptSteps(platform::Json& script, std::int64_t frame, const Moves& moves);

}  // namespace autoplay
