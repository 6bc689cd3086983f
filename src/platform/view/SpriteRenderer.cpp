/*
 * Registers the sprite component and ties its picture, colour, size, draw order and tile length to
 * content keys, with tile declared non-negative.
 */
#include "platform/view/SpriteRenderer.hpp"

namespace platform {

ARCWOOD_REGISTER(SpriteRenderer);

void SpriteRenderer::describe(Describer<SpriteRenderer>& d) {
    d.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("size", &SpriteRenderer::size)
        .field("order", &SpriteRenderer::order)
        .field("tile", &SpriteRenderer::tile)
        .nonNegative("tile");
}

}  // namespace platform
