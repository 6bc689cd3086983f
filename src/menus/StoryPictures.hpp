#pragma once
#include "platform/frontend/Sprites.hpp"

namespace arcwood {

/// The story's pictures: the speakers' portraits ("portrait-..."), the story's background
/// ("story-forest") and the fourteen training pictures ("training-0" to "training-13"). They carry
/// their own colours; a white tint keeps them.
platform::frontend::PictureTable storyPictures();

}  // namespace arcwood
