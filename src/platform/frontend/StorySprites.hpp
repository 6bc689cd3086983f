#pragma once
#include <map>
#include <string>

#include "platform/frontend/SpriteShapes.hpp"

namespace platform::frontend {

/// The story's pictures: the speakers' portraits ("portrait-..."), the story's background
/// ("story-forest") and the fourteen training pictures ("training-0" to "training-13"). They carry
/// their own colours; a white tint keeps them.
const std::map<std::string, shapes::Recipe, std::less<>>& storyRecipes();

}  // namespace platform::frontend
