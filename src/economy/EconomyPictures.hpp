#pragma once
#include "platform/frontend/Sprites.hpp"

namespace arcwood {

/// What the hero gathers and buys: coins, jems and potions ("potion" takes the content's tint;
/// "potion-hp", "potion-mp" and "potion-pf" carry their own colours), and the hub's buildings and
/// walls.
platform::frontend::PictureTable economyPictures();

}  // namespace arcwood
