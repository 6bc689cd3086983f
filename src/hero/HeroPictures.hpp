#pragma once
#include <vector>

#include "platform/frontend/Sprites.hpp"

namespace arcwood {

/// The hero seen from above ("hero", facing its up direction), its bullets and its spells
/// ("fire", "magic"; "fire2" is the magic's other name). The hero's and the bullets' grey levels
/// take the content's tint.
platform::frontend::PictureTable heroPictures();

/// Two eyes at height `y`, `apart` from the middle, of radius `r`, looking up: the hero's and the
/// enemies' faces.
void eyes(std::vector<platform::frontend::shapes::Layer>& l, float y, float apart, float r);

}  // namespace arcwood
