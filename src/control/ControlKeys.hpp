#pragma once
#include "platform/frontend/KeyNames.hpp"

namespace arcwood {

/// The game's keys as the controls read them: space or up jumps on the side-view stage, left ctrl
/// or J fires; a controller's A stands for Return (the start and confirm buttons) and jumps, B and
/// the right trigger for J (the primary weapon) and fire, Y for K (the weapon swap), X for H (back
/// to the hub), Start for Escape (it pauses the level and closes a hub panel). Return in a field
/// presses its "submit" button; the window going out of sight presses "pause".
platform::frontend::KeyNames controlKeys();

}  // namespace arcwood
