#pragma once
#include "platform/frontend/Sprites.hpp"

namespace arcwood {

/// The pictures of the inventory's items ("item-ring", "item-vest", ...), one per item, in their
/// own colours.
platform::frontend::PictureTable itemPictures();

}  // namespace arcwood
