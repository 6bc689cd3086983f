#pragma once
#include <string>
#include <vector>

namespace platform::frontend {

/// What a controller's button does: the key it stands for (the reachable button bound to that key
/// is clicked, as the key would), and whether it jumps or fires as well.
struct PadButton {
    std::string presses;
    bool jumps = false;
    bool fires = false;
};

/// What the game's keys mean to the controls, given by the game at start-up. Every key reaches
/// the game by its own name whatever this table holds; without a table no key jumps or fires and
/// a controller's buttons press nothing.
struct KeyNames {
    /// The keys that make the frame's jump (read by a side-view stage) and its Fire1.
    std::vector<std::string> jump;
    std::vector<std::string> fire;
    /// A controller's buttons; its right trigger acts once each time it is pulled past half way.
    PadButton a, b, x, y, start, rightTrigger;
    /// The key that Return in a focused field presses (a field's own send button).
    std::string fieldReturn;
    /// The key pressed when the window goes out of sight (hidden, minimised: a phone's browser
    /// sent to the background).
    std::string hidden;
};

/// Gives the controls the game's key names; controls made afterwards follow them.
void useKeyNames(KeyNames names);
const KeyNames& keyNames();

}  // namespace platform::frontend
