/*
 * Builds two pictures as lists of coloured shapes and offers their drawing functions in a table by
 * name. Later layers lie over earlier ones, so the order within a list is part of the picture.
 * Coordinates have their origin in the middle, with y pointing up.
 */
#include "menus/StagePictures.hpp"

namespace arcwood {

namespace {

using namespace platform::frontend::shapes;
using platform::Color;
using platform::Vec2;
using Layers = std::vector<Layer>;

Layers heroSide() {
    const Color coat = hex(0x5ab8ff);
    return {
        // Cape behind, body, boots, head with one eye looking ahead (right), a short blade.
        body(polygon({{-0.1f, 0.35f}, {-0.62f, -0.55f}, {-0.2f, -0.45f}}), hex(0xe07a5f), 0.03f),
        body(box({0, -0.18f}, {0.34f, 0.4f}, 0.18f), coat, 0.04f),
        body(box({-0.14f, -0.78f}, {0.1f, 0.14f}, 0.05f), hex(0x3a2a1c), 0.03f),
        body(box({0.16f, -0.78f}, {0.1f, 0.14f}, 0.05f), hex(0x3a2a1c), 0.03f),
        body(circle({0.04f, 0.46f}, 0.34f), hex(0xf1c9a0), 0.04f),
        plain(box({-0.02f, 0.74f}, {0.32f, 0.1f}, 0.08f), hex(0x24507e)),
        plain(circle({0.2f, 0.5f}, 0.08f), tone(1.0f)),
        plain(circle({0.23f, 0.5f}, 0.045f), tone(0.08f)),
        body(box({0.5f, -0.12f}, {0.2f, 0.045f}, 0.02f), hex(0xdfe6f0), 0.03f),
    };
}

// Boxes are given by centre and half size. The pole's right edge, -0.55 + 0.05, is x -0.5, exactly
// where the cloth begins, so moving one means moving the other.
Layers flag() {
    return {body(box({-0.55f, 0}, {0.05f, 0.95f}, 0.03f), hex(0x8d99ae), 0.03f),
            body(polygon({{-0.5f, 0.9f}, {0.8f, 0.6f}, {-0.5f, 0.25f}}), hex(0xffd23f), 0.04f),
            plain(star(5, 0.14f, 0.06f), hex(0xe07a5f)),
            body(box({-0.55f, -0.92f}, {0.25f, 0.06f}, 0.03f), hex(0x5a6472), 0.03f)};
}

}  // namespace

platform::frontend::PictureTable stagePictures() { return {{"hero-side", heroSide}, {"flag", flag}}; }

}  // namespace arcwood
