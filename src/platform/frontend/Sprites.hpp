#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frontend/SpriteShapes.hpp"

namespace platform::frontend {

/// An RGBA picture, 8 bits a channel, rows from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// A picture drawn from shapes: its sprite name, its layers and how many pixels a side it is painted with.
struct DrawnPicture {
    std::string name;
    shapes::Recipe layers;
    int size = 128;
};

/// Pictures as the game gives them to the front end.
using PictureTable = std::vector<DrawnPicture>;

/// Adds a picture by its sprite name (a name given again takes the new picture). The game
/// registers its own at start-up, before a renderer draws; the front end itself has only the
/// plain shapes ("square", "circle", "panel", ...), white with a grey outline, so that the tint
/// gives their colour. A picture without a name or layers, or of less than 1 or more than 1024
/// pixels a side, is refused with std::invalid_argument.
void registerPicture(DrawnPicture picture);
void registerPictures(const PictureTable& table);

/// Whether a sprite name has a picture.
bool isDrawnSprite(std::string_view name);
/// The picture of a sprite name; an unknown name gives the plain square.
Pixels drawSprite(std::string_view name);
/// The names of all drawn pictures.
std::vector<std::string> drawnSpriteNames();
/// User-interface sprites drawn in nine slices, so that their corners keep their shape when stretched.
bool isSliced(std::string_view name);
/// The share of a sliced sprite's width (and height) taken by each corner.
inline constexpr float sliceCorner = 1.0f / 3.0f;

}  // namespace platform::frontend
