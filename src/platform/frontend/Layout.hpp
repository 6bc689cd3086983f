#pragma once
#include <algorithm>

#include "platform/core/Math.hpp"

namespace platform::frontend {

/// Widgets are laid out in pixels of a 1920x1080 reference screen and scaled by the real
/// screen's height, so a wider phone shows more room at the sides instead of smaller widgets.
/// A screen narrower than 4:3 (a phone held upright, a tall window) scales by its width instead,
/// as if it were `narrowestWidth` reference pixels wide, so the whole HUD stays on it.
inline constexpr float referenceWidth = 1920.0f;
inline constexpr float referenceHeight = 1080.0f;
inline constexpr float narrowestWidth = 1440.0f;
/// The least width and height, in CSS pixels (1/96 inch as a browser counts them), of anything a
/// finger presses on a touch screen: below it thumbs miss.
inline constexpr float touchTargetCss = 44.0f;

/// A screen rectangle in pixels, y down.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
    /// The rectangle grown about its centre to at least `side` wide and high.
    Rect atLeast(float side) const;
};

/// The drawing surface. Anchors are fractions of the screen with (0, 0) at the bottom left;
/// offsets are reference pixels with y up.
struct Screen {
    int width = 1280;
    int height = 720;

    float scale() const {
        return std::min(static_cast<float>(height) / referenceHeight, static_cast<float>(width) / narrowestWidth);
    }
    /// The pixel at an anchor of the whole screen.
    Vec2 anchorPoint(Vec2 anchor) const;
    /// A widget's rectangle: centred at its anchor moved by its offset.
    Rect widgetRect(Vec2 anchor, Vec2 size, Vec2 offset) const;
    /// A point inside a rectangle: `anchor` is a fraction of it, `offset` reference pixels, y up.
    Vec2 pointIn(const Rect& r, Vec2 anchor, Vec2 offset) const;
};

/// The camera's view of the world: a centre and a zoom in pixels per world unit.
struct View {
    Screen screen;
    Vec2 centre{0.0f};
    float pixelsPerUnit = 60.0f;

    Vec2 toScreen(Vec3 world) const;
    Vec2 toWorld(Vec2 pixel) const;
};

}  // namespace platform::frontend
