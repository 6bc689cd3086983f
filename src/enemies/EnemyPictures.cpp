/*
 * Builds the pictures of enemies and of objects such as pots, nests and rocks from simple shapes,
 * and returns them as a table that pairs each name with a function making its layers. The shapes
 * are laid out around a centre at 0, 0 with y pointing up, and polygon points and circle edges
 * stay between -1 and 1. Within a list, a detail comes after the shape it lies on, so the order of
 * the layers matters.
 */
#include "enemies/EnemyPictures.hpp"

#include <cmath>

#include "hero/HeroPictures.hpp"

namespace arcwood {

namespace {

using namespace platform::frontend::shapes;
using platform::Color;
using platform::Vec2;

void brows(std::vector<Layer>& l, float y) {
    l.push_back(plain(polygon({{-0.46f, y + 0.08f}, {-0.08f, y - 0.04f}, {-0.1f, y + 0.04f}}), tone(0.1f)));
    l.push_back(plain(polygon({{0.46f, y + 0.08f}, {0.08f, y - 0.04f}, {0.1f, y + 0.04f}}), tone(0.1f)));
}

// The base sits at y = -0.15, leaving room above for the narrow box. Both circles repeat that
// centre, so moving the base means moving them too.
std::vector<Layer> turret() {
    return {body(box({0, -0.15f}, {0.78f, 0.72f}, 0.22f), tone(0.82f)),
            body(box({0, 0.5f}, {0.14f, 0.46f}, 0.05f), tone(0.5f), 0.06f),
            body(circle({0, -0.15f}, 0.38f), tone(0.64f), 0.05f), plain(circle({0, -0.15f}, 0.14f), tone(1.0f))};
}

std::vector<Layer> flower() {
    std::vector<Layer> l;
    for (int i = 0; i < 6; ++i) {
        // Steps of 60 degrees starting at 90 put the first petal straight up at (0, 0.56) and the
        // fourth straight down. Neighbouring centres are 0.56 apart and two radii make 0.68, so
        // the petals overlap without gaps; their outer edge reaches 0.56 + 0.34 = 0.9.
        const float a = static_cast<float>(i) * glm::pi<float>() / 3.0f + glm::pi<float>() / 2.0f;
        l.push_back(body(circle({std::cos(a) * 0.56f, std::sin(a) * 0.56f}, 0.34f), tone(1.0f), 0.05f));
    }
    // Added after the petals because it overlaps them: they reach in to 0.22 from the middle, and
    // this circle reaches out to 0.44.
    l.push_back(body(circle({0, 0}, 0.44f), tone(0.72f), 0.05f));
    l.push_back(plain(box({0, -0.12f}, {0.18f, 0.06f}, 0.05f), tone(0.12f)));
    l.push_back(plain(circle({-0.14f, 0.1f}, 0.06f), tone(0.08f)));
    l.push_back(plain(circle({0.14f, 0.1f}, 0.06f), tone(0.08f)));
    return l;
}

std::vector<Layer> snake() {
    std::vector<Layer> l{body(circle({0, 0}, 0.82f), tone(0.9f))};
    // The 0.05 offset puts the two bands at -0.5 and -0.05, both below the eyes at 0.42.
    for (float y : {-0.45f, 0.0f}) l.push_back(plain(box({0, y - 0.05f}, {0.5f, 0.08f}, 0.08f), tone(0.68f)));
    eyes(l, 0.42f, 0.3f, 0.14f);
    return l;
}

}  // namespace

platform::frontend::PictureTable enemyPictures() {
    return {
        {"enemy",
         [] {
             std::vector<Layer> l{body(box({0, 0}, {0.82f, 0.78f}, 0.5f), tone(0.9f))};
             eyes(l, 0.08f, 0.28f, 0.15f);
             // The brow height is not derived from the eyes, so the two numbers must be moved
             // together.
             brows(l, 0.34f);
             l.push_back(plain(box({0, -0.42f}, {0.26f, 0.06f}, 0.05f), tone(0.12f)));
             return l;
         }},
        {"enemy-chaser",
         [] {
             // The triangle narrows toward its top, so the face sits low: half its width is about
             // 0.6 at y = -0.22 but only about 0.27 at 0.42.
             std::vector<Layer> l{body(polygon({{0, 0.95f}, {-0.88f, -0.78f}, {0.88f, -0.78f}}), tone(0.9f))};
             eyes(l, -0.22f, 0.24f, 0.14f);
             brows(l, 0.0f);
             return l;
         }},
        {"enemy-runner",
         [] {
             std::vector<Layer> l{body(polygon({{0, 0.95f}, {0.78f, 0}, {0, -0.95f}, {-0.78f, 0}}), tone(0.9f))};
             eyes(l, 0.12f, 0.22f, 0.13f);
             l.push_back(plain(box({0, -0.35f}, {0.2f, 0.05f}, 0.04f), tone(0.12f)));
             return l;
         }},
        {"enemy-snake", snake},
        {"enemy-flower", flower},
        {"turret", turret},
        {"gun",
         [] {
             return std::vector<Layer>{body(box({0, 0}, {0.5f, 0.92f}, 0.12f), tone(0.8f), 0.12f)};
         }},
        {"eye",
         [] {
             // The dark circle is off centre, so the picture faces up; its top edge at 0.68 stays
             // inside the outer edge at 0.85.
             return std::vector<Layer>{body(circle({0, 0}, 0.85f), tone(1.0f), 0.1f),
                                       plain(circle({0, 0.3f}, 0.38f), tone(0.08f))};
         }},
        {"enemy-bullet",
         [] {
             return std::vector<Layer>{plain(circle({0, 0}, 0.95f), tone(1.0f, 0.3f)),
                                       body(circle({0, 0}, 0.62f), tone(1.0f), 0.08f),
                                       plain(circle({0, 0}, 0.26f), tone(0.4f))};
         }},
        {"pot",
         [] {
             return std::vector<Layer>{
                 body(polygon({{-0.9f, 0.7f}, {0.9f, 0.7f}, {0.6f, -0.9f}, {-0.6f, -0.9f}}), tone(0.85f)),
                 plain(box({0, 0.45f}, {0.8f, 0.1f}, 0.05f), tone(0.62f))};
         }},
        {"nest",
         [] {
             return std::vector<Layer>{body(circle({0, 0}, 0.9f), tone(0.7f)), plain(circle({0, 0}, 0.55f), tone(0.3f)),
                                       plain(ring({0, 0}, 0.72f, 0.05f), tone(0.9f))};
         }},
        {"rock",
         [] {
             return std::vector<Layer>{
                 body(polygon({{-0.7f, 0.6f},
                               {0.1f, 0.9f},
                               {0.8f, 0.45f},
                               {0.9f, -0.4f},
                               {0.2f, -0.88f},
                               {-0.75f, -0.6f},
                               {-0.92f, 0.0f}}),
                      tone(0.82f)),
                 plain(polygon({{-0.4f, 0.4f}, {0.1f, 0.6f}, {0.3f, 0.3f}, {-0.2f, 0.1f}}), tone(0.95f))};
         }},
        // A pool on the ground: a flat, uneven puddle with a few bubbles, nothing like a creature.
        {"hazard",
         [] {
             // The overlapping circles are joined into one shape first, so the pool is a single
             // layer and not three stacked ones.
             return std::vector<Layer>{
                 body(joined(joined(circle({-0.3f, 0.05f}, 0.58f), circle({0.32f, -0.1f}, 0.55f)),
                             circle({0.05f, 0.3f}, 0.45f)),
                      tone(0.85f, 0.85f), 0.05f),
                 plain(joined(circle({-0.25f, 0.0f}, 0.4f), circle({0.28f, -0.1f}, 0.36f)), tone(0.65f, 0.9f)),
                 plain(ring({-0.35f, 0.2f}, 0.1f, 0.025f), tone(1.0f, 0.9f)),
                 plain(ring({0.3f, -0.25f}, 0.07f, 0.02f), tone(1.0f, 0.9f)),
                 plain(ring({0.15f, 0.35f}, 0.05f, 0.018f), tone(1.0f, 0.9f))};
         }},
        {"snake", snake},
        {"flower", flower},
        {"tower", turret},
    };
}

}  // namespace arcwood
