/*
 * Turns shapes into coloured, optionally textured triangles for a batch. Rectangles, nine-slices
 * and centred textures all come down to one quad routine, while the pie builds its own fan of
 * triangles. The overloads that take an SDL renderer run the same code on a local batch and flush
 * it before they return; with the batch overloads, flushing is left to the batch's owner.
 */
#include "platform/frontend/Primitives.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::frontend {

SDL_Color toSdl(Color c) {
    // Clamped before the conversion, since a value outside 0..255 would not fit a Uint8. A channel
    // of 0.5 becomes 127.5 and rounds to 128.
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void drawQuad(DrawBatch& b, SDL_Texture* t, const Quad& corners, const Quad& uv, SDL_Color c) {
    SDL_Vertex v[4];
    for (std::size_t i = 0; i < 4; ++i)
        v[i] = SDL_Vertex{SDL_FPoint{corners[i].x, corners[i].y}, c, SDL_FPoint{uv[i].x, uv[i].y}};
    b.addQuad(t, v);
}

void drawRect(DrawBatch& r, SDL_Texture* t, const Rect& at, const Rect& uv, SDL_Color c) {
    // A rectangle without area adds nothing; drawSliced counts on this when its middle slices
    // shrink to zero.
    if (at.w <= 0.0f || at.h <= 0.0f) return;
    const Quad corners{Vec2{at.x, at.y}, Vec2{at.x + at.w, at.y}, Vec2{at.x + at.w, at.y + at.h},
                       Vec2{at.x, at.y + at.h}};
    const Quad tex{Vec2{uv.x, uv.y}, Vec2{uv.x + uv.w, uv.y}, Vec2{uv.x + uv.w, uv.y + uv.h}, Vec2{uv.x, uv.y + uv.h}};
    drawQuad(r, t, corners, tex, c);
}

void drawSliced(DrawBatch& r, SDL_Texture* t, const Rect& at, float corner, SDL_Color c) {
    // Opposite corners may not overlap, so a corner is at most half the shorter side. A 100 by 20
    // box with corner 16 gets 10, and its middle row has no height left.
    corner = std::min({corner, at.w * 0.5f, at.h * 0.5f});
    if (corner <= 0.0f) return;
    // Whole pixels, so that neighbouring slices meet without a seam.
    const auto px = [](float v) { return std::round(v); };
    const float xs[4] = {px(at.x), px(at.x + corner), px(at.x + at.w - corner), px(at.x + at.w)};
    const float ys[4] = {px(at.y), px(at.y + corner), px(at.y + at.h - corner), px(at.y + at.h)};
    // The picture is always cut into equal thirds, whatever its size, so its borders have to fit
    // within the outer thirds.
    const float us[4] = {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            drawRect(r, t, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                     {us[col], us[row], us[col + 1] - us[col], us[row + 1] - us[row]}, c);
}

void drawRadial(DrawBatch& r, SDL_Texture* t, const Rect& at, float fraction, SDL_Color c) {
    if (fraction <= 0.0f || at.w <= 0.0f || at.h <= 0.0f) return;
    // A full turn takes 64 slices and a quarter turn 16; a very small pie still gets two.
    const int steps = std::max(2, static_cast<int>(std::ceil(fraction * 64.0f)));
    std::vector<SDL_Vertex> v;
    const Vec2 mid = at.centre();
    v.push_back({SDL_FPoint{mid.x, mid.y}, c, SDL_FPoint{0.5f, 0.5f}});
    for (int i = 0; i <= steps; ++i) {
        const float a = fraction * 2.0f * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(steps);
        // From the centre toward the rectangle's edge along the angle (clockwise from the top).
        const Vec2 d{std::sin(a), -std::cos(a)};
        // Stretches the direction until it meets the nearer side of the unit square. At 45 degrees
        // both parts are about 0.707, so the reach is 0.707 and the point is the top right corner
        // (1, 0). The large stand-by value avoids dividing by almost zero when the direction runs
        // along an axis.
        const float reach = std::min(std::abs(d.x) > 1e-6f ? 0.5f / std::abs(d.x) : 1e9f,
                                     std::abs(d.y) > 1e-6f ? 0.5f / std::abs(d.y) : 1e9f);
        const Vec2 uv = Vec2(0.5f) + d * reach;
        v.push_back({SDL_FPoint{at.x + uv.x * at.w, at.y + uv.y * at.h}, c, SDL_FPoint{uv.x, uv.y}});
    }
    std::vector<int> indices;
    // Vertex 0 is the centre and the rim has steps + 1 points, so i + 1 stays within the list.
    for (int i = 1; i <= steps; ++i) indices.insert(indices.end(), {0, i, i + 1});
    r.addTriangles(t, v, indices);
}

void drawCentred(DrawBatch& r, SDL_Texture* t, int w, int h, Vec2 centre, SDL_Color c, float scale) {
    // A null texture draws nothing here, whereas drawQuad takes it as a flat colour.
    if (!t) return;
    const float fw = static_cast<float>(w) * scale, fh = static_cast<float>(h) * scale;
    drawRect(r, t, {centre.x - fw * 0.5f, centre.y - fh * 0.5f, fw, fh}, {0, 0, 1, 1}, c);
}

// Drawn at once: a batch of one shape.
void drawQuad(SDL_Renderer* r, SDL_Texture* t, const Quad& corners, const Quad& uv, SDL_Color c) {
    DrawBatch b(r);
    // The local batch selects the DrawBatch overload, so this is not a call to itself; the other
    // immediate versions work the same way.
    drawQuad(b, t, corners, uv, c);
    b.flush();
}

void drawRect(SDL_Renderer* r, SDL_Texture* t, const Rect& at, const Rect& uv, SDL_Color c) {
    DrawBatch b(r);
    drawRect(b, t, at, uv, c);
    b.flush();
}

void drawSliced(SDL_Renderer* r, SDL_Texture* t, const Rect& at, float corner, SDL_Color c) {
    DrawBatch b(r);
    drawSliced(b, t, at, corner, c);
    b.flush();
}

void drawRadial(SDL_Renderer* r, SDL_Texture* t, const Rect& at, float fraction, SDL_Color c) {
    DrawBatch b(r);
    drawRadial(b, t, at, fraction, c);
    b.flush();
}

void drawCentred(SDL_Renderer* r, SDL_Texture* t, int w, int h, Vec2 centre, SDL_Color c, float scale) {
    DrawBatch b(r);
    drawCentred(b, t, w, h, centre, c, scale);
    b.flush();
}

}  // namespace platform::frontend
