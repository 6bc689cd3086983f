#pragma once
#include <map>
#include <string>

#include "platform/frontend/SpriteShapes.hpp"

namespace platform::frontend {

/// The side-view stage's pictures: the hero seen from the side, looking right ("hero-side"), and
/// the flag at the end of the course ("flag"). They carry their own colours.
const std::map<std::string, shapes::Recipe, std::less<>>& stageRecipes();

}  // namespace platform::frontend
