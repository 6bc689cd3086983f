#pragma once
// The shapes that the drawn sprites are painted from, shared by every file of pictures.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.hpp"

namespace platform::frontend::shapes {

// ---- signed distances in picture space: -1..1 on both axes, y up, negative inside ----

using Shape = std::function<float(Vec2)>;

inline Shape circle(Vec2 c, float r) {
    return [=](Vec2 p) { return glm::length(p - c) - r; };
}

inline Shape box(Vec2 c, Vec2 half, float radius) {
    return [=](Vec2 p) {
        const Vec2 q = glm::abs(p - c) - half + radius;
        return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

inline Shape polygon(std::vector<Vec2> v) {
    return [v = std::move(v)](Vec2 p) {
        float d = glm::dot(p - v[0], p - v[0]);
        float s = 1.0f;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            const Vec2 e = v[j] - v[i];
            const Vec2 w = p - v[i];
            const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
            d = std::min(d, glm::dot(b, b));
            const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

inline Shape star(int points, float outer, float inner, float turnDegrees = 0.0f) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a =
            glm::radians(90.0f + turnDegrees) + static_cast<float>(i) * glm::pi<float>() / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return polygon(std::move(v));
}

inline Shape ring(Vec2 c, float r, float half) {
    return [=](Vec2 p) { return std::abs(glm::length(p - c) - r) - half; };
}

inline Shape joined(Shape a, Shape b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}

// ---- layers painted back to front ----

struct Layer {
    Shape shape;
    Color fill;
    float outline = 0.0f;  // width of the dark rim outside the shape
    Color rim{0.0f};
};

inline Color hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

/// A grey level: the content's tint gives the hue, the sprite gives shape and shading.
inline Color tone(float v, float alpha = 1.0f) { return {v, v, v, alpha}; }

inline Color darker(Color c, float f = 0.42f) { return {c.r * f, c.g * f, c.b * f, 1.0f}; }

inline Layer body(Shape s, Color fill, float outline = 0.07f) { return {std::move(s), fill, outline, darker(fill)}; }
inline Layer plain(Shape s, Color fill) { return {std::move(s), fill, 0.0f, {}}; }
/// A white shape with a grey rim: the tint gives its colour.
inline Layer tintable(Shape s, float outline = 0.07f) { return {std::move(s), Color(1.0f), outline, tone(0.55f)}; }

/// A picture: its layers, painted back to front.
using Recipe = std::function<std::vector<Layer>()>;

}  // namespace platform::frontend::shapes
