#pragma once
#include "platform/frontend/Sprites.hpp"

namespace arcwood {

/// The side-view stage's pictures: the hero seen from the side, looking right ("hero-side"), and
/// the flag at the end of the course ("flag"). They carry their own colours.
platform::frontend::PictureTable stagePictures();

}  // namespace arcwood
