#pragma once
#include <map>
#include <string>

#include "platform/frontend/SpriteShapes.hpp"

namespace platform::frontend {

/// The pictures of the inventory's items ("item-ring", "item-vest", ...), one per item, in their
/// own colours.
const std::map<std::string, shapes::Recipe, std::less<>>& itemRecipes();

}  // namespace platform::frontend
