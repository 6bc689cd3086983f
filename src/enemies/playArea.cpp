/*
 * Answers where an enemy may stand in a walled area with box obstacles. placeInside corrects a
 * point by alternating a clamp to the walls with pushes out of obstacles, while isFree only tests
 * one. Both grow each obstacle by the clearance, so that a plain point test can stand in for a
 * circle.
 */
#include "enemies/playArea.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(playArea);

void playArea::describe(platform::Describer<playArea>& d) {
    d.field("size", &playArea::size)
        .field("obstacles", &playArea::obstacles)
        .field("margin", &playArea::margin)
        .nonNegative("margin");
}

namespace {

struct Box {
    platform::Vec2 low, high;
};

// The object's rotation is ignored. fabs keeps a negative scale from swapping low and high. Centre
// x 5, scale 2 and grow 0.5 give 3.5 to 6.5.
Box boxOf(const platform::Object& o, float grow) {
    const platform::Vec3 c = o.position();
    const platform::Vec3 s = o.lossyScale();
    const platform::Vec2 half{std::fabs(s.x) * 0.5f + grow, std::fabs(s.y) * 0.5f + grow};
    return {{c.x - half.x, c.y - half.y}, {c.x + half.x, c.y + half.y}};
}

// The edge counts as outside, so a point that pushOut has just put on a side is not caught again
// by the same box.
bool strictlyInside(const Box& b, platform::Vec2 p) {
    return p.x > b.low.x && p.x < b.high.x && p.y > b.low.y && p.y < b.high.y;
}

// Out of the box by its nearest side.
platform::Vec2 pushOut(const Box& b, platform::Vec2 p) {
    const float left = p.x - b.low.x, right = b.high.x - p.x, down = p.y - b.low.y, up = b.high.y - p.y;
    // `least` is a copy of one of the four distances, so the == tests below are exact; ties go to
    // the first side tested.
    const float least = std::min({left, right, down, up});
    if (least == left) return {b.low.x, p.y};
    if (least == right) return {b.high.x, p.y};
    if (least == down) return {p.x, b.low.y};
    return {p.x, b.high.y};
}

}  // namespace

platform::Vec3 playArea::placeInside(platform::Vec3 p) const {
    const platform::Vec3 c = object().position();
    // Held at 0 for an area narrower than twice the margin, since std::clamp needs its low bound
    // not above its high one; the point then lands on the centre line.
    const platform::Vec2 half{std::max(size.x * 0.5f - margin, 0.0f), std::max(size.y * 0.5f - margin, 0.0f)};
    platform::Vec2 q{p.x, p.y};
    // A few rounds settle a point pushed from one obstacle toward a wall or another obstacle;
    // content keeps obstacles apart, which the arena test checks.
    for (int round = 0; round < 4; ++round) {
        q.x = std::clamp(q.x, c.x - half.x, c.x + half.x);
        q.y = std::clamp(q.y, c.y - half.y, c.y + half.y);
        bool moved = false;
        for (const auto& o : obstacles) {
            const Box b = boxOf(*o, margin);
            if (!strictlyInside(b, q)) continue;
            q = pushOut(b, q);
            moved = true;
        }
        if (!moved) break;
    }
    return {q.x, q.y, 0.0f};
}

bool playArea::isFree(platform::Vec3 p, float radius) const {
    const platform::Vec3 c = object().position();
    if (std::fabs(p.x - c.x) > size.x * 0.5f - radius || std::fabs(p.y - c.y) > size.y * 0.5f - radius) return false;
    for (const auto& o : obstacles)
        if (strictlyInside(boxOf(*o, radius), {p.x, p.y})) return false;
    return true;
}

}  // namespace arcwood
