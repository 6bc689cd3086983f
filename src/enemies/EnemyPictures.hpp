#pragma once
#include "platform/frontend/Sprites.hpp"

namespace arcwood {

/// The enemies' pictures ("enemy", "enemy-chaser", "enemy-runner", "enemy-snake" or "snake",
/// "enemy-flower" or "flower", "turret" or "tower", "gun", "eye"), their bullets, and what stands
/// in the arenas: pots, nests, rocks and the hazard pools. Grey levels: the content's tint gives
/// the hue.
platform::frontend::PictureTable enemyPictures();

}  // namespace arcwood
