#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::frontend {

/// An RGBA picture, 8 bits a channel, rows from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// The game has no art files: every sprite name of the content is drawn here from shapes.
/// Characters and pickups carry their own colours (a white tint keeps them); the plain shapes
/// ("square", "circle", "panel", ...) are white with a grey outline, so the tint gives their colour.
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
