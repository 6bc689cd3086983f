/*
 * Builds the pictures from simple shapes, each picture being a list of layers. The table maps
 * names to functions that build those layers, not to finished lists.
 */
#include "hero/HeroPictures.hpp"

namespace arcwood {

using namespace platform::frontend::shapes;
using platform::Color;
using platform::Vec2;

// Each eye is a bright disc with a dark pupil of half its radius, raised by a quarter of it. The
// pupil reaches 0.75 r from the centre, so it stays inside the disc: the hero's r of 0.15 puts it
// at height 0.2575 with radius 0.075.
void eyes(std::vector<Layer>& l, float y, float apart, float r) {
    for (float side : {-1.0f, 1.0f}) {
        l.push_back(body(circle({side * apart, y}, r), tone(1.0f), 0.04f));
        l.push_back(plain(circle({side * apart, y + r * 0.25f}, r * 0.5f), tone(0.08f)));
    }
}

namespace {

// Both "magic" and "fire2" point here, so a change alters the two together.
std::vector<Layer> magic() {
    return {body(star(8, 0.95f, 0.45f, 22.5f), tone(1.0f)), plain(circle({0, 0}, 0.3f), tone(0.75f))};
}

}  // namespace

platform::frontend::PictureTable heroPictures() {
    return {
        // The hero faces its up direction: the nose shows where it looks.
        {"hero",
         [] {
             std::vector<Layer> l{body(polygon({{0, 0.98f}, {-0.36f, 0.5f}, {0.36f, 0.5f}}), tone(1.0f)),
                                  body(circle({0, -0.05f}, 0.76f), tone(0.88f)),
                                  plain(box({0, -0.45f}, {0.42f, 0.12f}, 0.1f), tone(0.62f))};
             eyes(l, 0.22f, 0.28f, 0.15f);
             return l;
         }},
        {"bullet",
         [] {
             return std::vector<Layer>{plain(circle({0, 0}, 0.95f), tone(1.0f, 0.35f)),
                                       body(circle({0, 0}, 0.6f), tone(1.0f), 0.08f),
                                       plain(circle({-0.18f, 0.18f}, 0.2f), Color(1.0f))};
         }},
        {"fire",
         [] {
             // Two flames, each a disc joined to a triangle; the inner one spans heights -0.66 to
             // 0.3, within the outer's -0.85 to 0.95.
             return std::vector<Layer>{
                 body(joined(circle({0, -0.3f}, 0.55f), polygon({{-0.52f, -0.15f}, {0, 0.95f}, {0.52f, -0.15f}})),
                      tone(1.0f)),
                 plain(joined(circle({0, -0.38f}, 0.28f), polygon({{-0.26f, -0.3f}, {0, 0.3f}, {0.26f, -0.3f}})),
                       tone(0.75f))};
         }},
        {"magic", magic},
        {"fire2", magic},
    };
}

}  // namespace arcwood
