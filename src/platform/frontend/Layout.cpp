/*
 * Converts between anchors, reference pixels, world units and screen pixels. Anchors, offsets and
 * the world count y upwards and the screen downwards, so each conversion flips y.
 */
#include "platform/frontend/Layout.hpp"

namespace platform::frontend {

Rect Rect::atLeast(float side) const {
    // A side already long enough stays: 20x60 at x 100 with side 44 becomes 44x60 at x 88.
    const float grownW = std::max(w, side), grownH = std::max(h, side);
    return {x - (grownW - w) * 0.5f, y - (grownH - h) * 0.5f, grownW, grownH};
}

Vec2 Screen::anchorPoint(Vec2 anchor) const {
    return {anchor.x * static_cast<float>(width), (1.0f - anchor.y) * static_cast<float>(height)};
}

Rect Screen::widgetRect(Vec2 anchor, Vec2 size, Vec2 offset) const {
    // At 1280x720 the scale is 2/3, so a 300 wide widget covers 200 pixels.
    const float s = scale();
    const Vec2 p = anchorPoint(anchor);
    const float cx = p.x + offset.x * s;
    const float cy = p.y - offset.y * s;
    return {cx - size.x * s * 0.5f, cy - size.y * s * 0.5f, size.x * s, size.y * s};
}

Vec2 Screen::pointIn(const Rect& r, Vec2 anchor, Vec2 offset) const {
    const float s = scale();
    return {r.x + anchor.x * r.w + offset.x * s, r.y + (1.0f - anchor.y) * r.h - offset.y * s};
}

Vec2 View::toScreen(Vec3 world) const {
    return {static_cast<float>(screen.width) * 0.5f + (world.x - centre.x) * pixelsPerUnit,
            static_cast<float>(screen.height) * 0.5f - (world.y - centre.y) * pixelsPerUnit};
}

// The exact inverse of toScreen; `pixelsPerUnit` must not be zero.
Vec2 View::toWorld(Vec2 pixel) const {
    return {centre.x + (pixel.x - static_cast<float>(screen.width) * 0.5f) / pixelsPerUnit,
            centre.y - (pixel.y - static_cast<float>(screen.height) * 0.5f) / pixelsPerUnit};
}

}  // namespace platform::frontend
