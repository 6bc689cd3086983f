#pragma once
#include "control/ControlKeys.hpp"
#include "platform/frontend/KeyNames.hpp"
#include "platform/frontend/Sprites.hpp"

namespace arcwood {

/// Every picture of the game, by the sprite names its content uses.
platform::frontend::PictureTable gamePictures();

/// Gives the front end the game's pictures and key names. The game's program, its tests and its
/// benchmarks call it once at start-up, before a renderer draws or controls are made. Inline, so
/// that the game's own library needs no front end: the simulator's tools link without one.
inline void registerWithFrontEnd() {
    platform::frontend::registerPictures(gamePictures());
    platform::frontend::useKeyNames(controlKeys());
}

}  // namespace arcwood
