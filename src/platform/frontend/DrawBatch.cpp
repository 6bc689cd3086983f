/*
 * Vertices and indices pile up in two arrays until the texture changes, a frame begins or flush is
 * called; send then makes the SDL call, counts it and, if asked, keeps a copy. Pictures enter
 * through addQuad, which drops those off screen, sends some rectangles at once and passes the rest
 * to addTriangles.
 */
#include "platform/frontend/DrawBatch.hpp"

#include <algorithm>

namespace platform::frontend {

namespace {

bool upright(const SDL_Vertex (&v)[4]) {
    const SDL_FPoint a = v[0].position, b = v[1].position, c = v[2].position, d = v[3].position;
    return a.y == b.y && c.y == d.y && a.x == d.x && b.x == c.x && a.x < b.x && a.y < d.y;
}

// upright takes only the unturned, unmirrored rectangle; this also takes mirrored ones and, by the
// second test, quarter turns.
bool axisAligned(const SDL_Vertex (&v)[4]) {
    const SDL_FPoint a = v[0].position, b = v[1].position, c = v[2].position, d = v[3].position;
    return (a.y == b.y && c.y == d.y && a.x == d.x && b.x == c.x) ||
           (a.x == b.x && c.x == d.x && a.y == d.y && b.y == c.y);
}

}  // namespace

void DrawBatch::beginFrame(int width, int height) {
    // Leftovers go out before the reset, so they do not count towards the new frame.
    flush();
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);
    calls_ = 0;
    kept_.clear();
}

bool DrawBatch::offScreen(const SDL_Vertex (&v)[4]) const {
    if (width_ <= 0.0f || height_ <= 0.0f) return false;
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (const SDL_Vertex& p : v) {
        minX = std::min(minX, p.position.x), maxX = std::max(maxX, p.position.x);
        minY = std::min(minY, p.position.y), maxY = std::max(maxY, p.position.y);
    }
    return maxX < 0.0f || maxY < 0.0f || minX > width_ || minY > height_;
}

void DrawBatch::addQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
    if (offScreen(corners)) return;
    static const int both[6] = {0, 1, 2, 0, 2, 3};
    // SDL's software renderer turns a pair of triangles that forms a rectangle into a blit, which
    // loses a mirror combined with a quarter turn: such a rectangle goes out one triangle a call.
    if (axisAligned(corners) && !upright(corners)) {
        // send bypasses the batch, so what was gathered has to go first or it would be drawn over
        // this picture.
        flush();
        send(texture, corners, 4, both, 3);
        send(texture, corners, 4, both + 3, 3);
        return;
    }
    addTriangles(texture, corners, both);
}

void DrawBatch::addTriangles(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (texture != texture_) flush();
    texture_ = texture;
    // Indices count from the start of the shared array: with 8 vertices gathered, 0, 1, 2 become
    // 8, 9, 10.
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int i : indices) indices_.push_back(base + i);
}

void DrawBatch::flush() {
    if (!indices_.empty())
        send(texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
             static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void DrawBatch::send(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices, int indexCount) {
    SDL_RenderGeometry(renderer_, texture, vertices, count, indices, indexCount);
    ++calls_;
    if (keep_) kept_.push_back({texture, {vertices, vertices + count}, {indices, indices + indexCount}});
}

}  // namespace platform::frontend
