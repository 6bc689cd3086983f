// The world part of the frame: sprites with their whole transform, then the world texts.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/view/Animator.hpp"
#include "platform/core/Engine.hpp"
#include "platform/view/SpriteRenderer.hpp"
#include "platform/widgets/TextLabel.hpp"
#include "platform/view/WorldText.hpp"
#include "platform/frontend/Primitives.hpp"
#include "platform/frontend/RendererItems.hpp"
#include "platform/frontend/Textures.hpp"

namespace platform::frontend {

namespace {

// An object without an Animator gets the default pose, so the drawing code needs no separate path
// for it.
SpritePose poseOf(const Object& o, Vec2 size, float t) {
    const Animator* a = o.find<Animator>();
    return a ? a->pose(t, size) : SpritePose{};
}

// Tests the box around the four corners, so a turned quad that only just misses the screen may
// still be drawn, but one that shows is not dropped.
bool offScreen(const Quad& q, const Screen& s) {
    float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
    for (const Vec2& p : q) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return maxX < 0.0f || maxY < 0.0f || minX > static_cast<float>(s.width) || minY > static_cast<float>(s.height);
}

}  // namespace

void Renderer::drawWorld() {
    // Farther (larger depth) first, then the order field, then scene order.
    std::stable_sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
        // Kind is compared before depth, so every text lies over every sprite, however near the
        // sprite is.
        if (a.kind != b.kind) return a.kind == WorldItem::Sprite;
        if (a.z != b.z) return a.z > b.z;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    for (const WorldItem& item : world_) {
        Object* o = item.object.tryGet();
        Component* c = detail::resolveComponent(item.component);
        // Either one may have gone since the item was collected.
        if (!o || !c) continue;
        const Vec3 lag(lagOf(*o), 0.0f);
        if (item.kind == WorldItem::Text) {
            const auto& t = static_cast<const WorldText&>(*c);
            const Vec2 at = view_.toScreen(o->position() + lag);
            const float px = t.size * view_.pixelsPerUnit;
            // The shadow is drawn first, 2 pixels right and down at any zoom, and fades with the
            // text's own alpha.
            drawLabel(t.text, px, at + Vec2(2.0f, 2.0f), Color(0.0f, 0.0f, 0.0f, 0.7f * t.color.a), 0.0f);
            drawLabel(t.text, px, at, t.color, 0.0f);
            continue;
        }
        const auto& s = static_cast<const SpriteRenderer&>(*c);
        const SpritePose pose = poseOf(*o, s.size, animationTime_);
        const Vec2 half = s.size * 0.5f * pose.stretch;
        // The pose's stretch is left out of the count, so an animated sprite stretches its tiles
        // instead of gaining or losing some.
        const Vec2 tiles = tileCounts(s, Vec2(o->lossyScale()));
        for (int ty = 0; ty < static_cast<int>(tiles.y); ++ty)
            for (int tx = 0; tx < static_cast<int>(tiles.x); ++tx) {
                // One tile's rectangle in the sprite's own units, from its top left corner.
                const Vec2 low{-half.x + 2.0f * half.x * static_cast<float>(tx) / tiles.x,
                               half.y - 2.0f * half.y * static_cast<float>(ty + 1) / tiles.y};
                // With half (2, 1) and 4 by 1 tiles, tile 1 runs from x -1 to 0 and from y -1 to
                // 1.
                const Vec2 high{low.x + 2.0f * half.x / tiles.x, low.y + 2.0f * half.y / tiles.y};
                drawSpritePart(*o, s, pose, low, high);
            }
    }
}

Vec2 Renderer::tileCounts(const SpriteRenderer& s, Vec2 scale) {
    if (s.tile <= 0.0f) return Vec2(1.0f);
    // At most 64 tiles a side, so a vast scale cannot flood the frame with quads.
    const auto count = [&](float extent) { return std::clamp(std::round(std::abs(extent) / s.tile), 1.0f, 64.0f); };
    return {count(s.size.x * scale.x), count(s.size.y * scale.y)};
}

// The pose turns the part about the sprite's origin and then shifts it, both before the object's
// own transform, so the tiles of one sprite move as a whole. The lag is added last, in world
// units.
void Renderer::drawSpritePart(const Object& o, const SpriteRenderer& s, const SpritePose& pose, Vec2 low, Vec2 high) {
    const Quat turn = rotationAboutZ(pose.turnDegrees);
    const Vec3 lag(lagOf(o), 0.0f);
    // The corners go round from the top left with y up, and uv below follows the same order with v
    // down. Changing one without the other flips or twists the picture. Each tile shows the whole
    // texture.
    const Vec2 local[4] = {{low.x, high.y}, {high.x, high.y}, {high.x, low.y}, {low.x, low.y}};
    Quad corners;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec3 p = turn * Vec3(local[i], 0.0f) + Vec3(pose.shift, 0.0f);
        corners[i] = view_.toScreen(o.transformPoint(p) + lag);
    }
    // Tested for each tile, so a long tiled sprite costs only the quads in view.
    if (offScreen(corners, view_.screen)) return;
    const Quad uv{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    drawQuad(*batch_, sprites_->get(s.sprite), corners, uv, toSdl(s.color));
}

}  // namespace platform::frontend
