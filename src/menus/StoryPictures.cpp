/*
 * Composes portraits, a forest scene and training cards from shapes, which are functions giving a
 * value below zero inside and above zero outside. Small helpers return a shape or append layers to
 * the caller's list; the picture functions call them from back to front, because later layers
 * cover earlier ones. The table at the end ties names to the picture functions. Coordinates run
 * from about -1 to 1 with y up, and boxes are given by centre and half size.
 */
#include "menus/StoryPictures.hpp"

#include <cmath>

namespace arcwood {

namespace {

using namespace platform::frontend::shapes;
using platform::Color;
using platform::Vec2;
using Layers = std::vector<Layer>;

// ---- pieces ----

/// A shape moved so that its centre is at `c`.
Shape moved(Shape s, Vec2 c) {
    // Moving a shape by c means sampling it at p - c: the point c then reads the shape's own
    // origin.
    return [s = std::move(s), c](Vec2 p) { return s(p - c); };
}

/// A thick arrow from `from` to `to`.
Shape arrow(Vec2 from, Vec2 to, float width) {
    // The two ends must differ, since a zero vector has no direction to normalize. The normal n is
    // d turned a quarter to the left.
    const Vec2 d = glm::normalize(to - from);
    const Vec2 n{-d.y, d.x};
    // The head scales with the width and is taken out of the length, so the tip lands exactly on
    // `to`. At width 0.05 the head is 0.11 long and reaches 0.06 to either side, the shaft 0.025.
    // An arrow should be longer than its head.
    const float head = width * 2.2f;
    const Vec2 neck = to - d * head;
    return polygon({from + n * width * 0.5f, neck + n * width * 0.5f, neck + n * head * 0.55f, to,
                    neck - n * head * 0.55f, neck - n * width * 0.5f, from - n * width * 0.5f});
}

// Two overlapping circles make the lobes and a triangle the point. The lobes reach 1.05 r sideways
// and the triangle 1.02 r, so its upper corners stay close to their outline.
Shape heart(Vec2 c, float r) {
    return joined(
        joined(circle(c + Vec2(-r * 0.5f, r * 0.2f), r * 0.55f), circle(c + Vec2(r * 0.5f, r * 0.2f), r * 0.55f)),
        polygon({c + Vec2(-r * 1.02f, r * 0.02f), c + Vec2(r * 1.02f, r * 0.02f), c + Vec2(0, -r * 1.05f)}));
}

// The lighter top is smaller than the key and set a little high, so more of the dark side shows
// below. With half 0.2 it leaves 0.08 at the bottom and 0.032 at the top.
void keycap(Layers& l, Vec2 c, float half, Color face) {
    l.push_back(body(box(c, {half, half}, half * 0.25f), darker(face, 0.75f), 0.025f));
    l.push_back(plain(box(c + Vec2(0, half * 0.12f), {half * 0.8f, half * 0.72f}, half * 0.2f), face));
}

// Glass first, then the liquid inside it, then the cork over the neck. The liquid sits slightly
// low: at s = 1 it leaves 0.08 of glass beneath and 0.16 above.
void flaskAt(Layers& l, Vec2 c, float s, Color liquid) {
    l.push_back(body(
        joined(circle(c + Vec2(0, -0.3f * s), 0.62f * s), box(c + Vec2(0, 0.42f * s), {0.2f * s, 0.3f * s}, 0.06f * s)),
        hex(0xdfe9f5), 0.04f));
    l.push_back(plain(circle(c + Vec2(0, -0.34f * s), 0.5f * s), liquid));
    l.push_back(body(box(c + Vec2(0, 0.8f * s), {0.26f * s, 0.13f * s}, 0.05f * s), hex(0x9a6a3a), 0.03f));
}

// Offsets from c are multiplied by s, so the figure keeps its proportions at any size. The pointed
// top goes first and its lower corners, 0.66 s from the circle's centre, vanish under the circle
// of 0.76 s.
void heroAt(Layers& l, Vec2 c, float s) {
    l.push_back(body(polygon({c + Vec2(0, 0.98f) * s, c + Vec2(-0.36f, 0.5f) * s, c + Vec2(0.36f, 0.5f) * s}),
                     hex(0x5ab8ff), 0.03f));
    l.push_back(body(circle(c + Vec2(0, -0.05f) * s, 0.76f * s), hex(0x5ab8ff), 0.03f));
    for (float side : {-1.0f, 1.0f}) {
        l.push_back(plain(circle(c + Vec2(side * 0.28f, 0.22f) * s, 0.15f * s), tone(1.0f)));
        // The pupils sit 0.04 s above the middle of the whites, so the hero looks slightly
        // upwards.
        l.push_back(plain(circle(c + Vec2(side * 0.28f, 0.26f) * s, 0.075f * s), tone(0.08f)));
    }
}

void enemyAt(Layers& l, Vec2 c, float s) {
    l.push_back(body(box(c, Vec2(0.82f, 0.78f) * s, 0.5f * s), hex(0xe05a5a), 0.03f));
    for (float side : {-1.0f, 1.0f}) {
        l.push_back(plain(circle(c + Vec2(side * 0.28f, 0.08f) * s, 0.15f * s), tone(1.0f)));
        l.push_back(plain(circle(c + Vec2(side * 0.28f, 0.12f) * s, 0.075f * s), tone(0.08f)));
    }
}

void coinAt(Layers& l, Vec2 c, float r) {
    l.push_back(body(circle(c, r), hex(0xffd23f), 0.03f));
    l.push_back(plain(ring(c, r * 0.68f, r * 0.08f), hex(0xc89b1a)));
}

void roundButton(Layers& l, Vec2 c, float r, Color face) {
    l.push_back(body(circle(c, r), face, 0.035f));
    l.push_back(plain(ring(c, r * 0.86f, r * 0.05f), tone(1.0f, 0.5f)));
}

// The triangle's base is 0.52 s to each side where the circle measures about 0.53 s, so the tip
// grows out of the round part without a step.
Shape flame(Vec2 c, float s) {
    return joined(circle(c + Vec2(0, -0.3f) * s, 0.55f * s),
                  polygon({c + Vec2(-0.52f, -0.15f) * s, c + Vec2(0, 0.95f) * s, c + Vec2(0.52f, -0.15f) * s}));
}

/// The card every training picture sits on: a dark rounded field.
Layers card() { return {body(box({0, 0}, {0.97f, 0.97f}, 0.12f), hex(0x1d2b40), 0.02f)}; }

/// A phone seen from the front, its screen in landscape.
void phone(Layers& l) {
    l.push_back(body(box({0, 0}, {0.9f, 0.55f}, 0.12f), hex(0x2b2b33), 0.02f));
    l.push_back(plain(box({0, 0}, {0.78f, 0.46f}, 0.04f), hex(0x2f5a3c)));
}

// ---- portraits: a bust on a soft disc ----

void bustBase(Layers& l, Color backdrop, Color coat) {
    l.push_back(plain(circle({0, 0}, 0.98f), backdrop));
    // The shoulders run from y -0.46 down to -1.3, past the picture's lower edge, so the bust
    // looks cut off by the frame.
    l.push_back(body(box({0, -0.88f}, {0.72f, 0.42f}, 0.38f), coat, 0.03f));
}

void face(Layers& l, Vec2 c, Color skin, bool smile) {
    l.push_back(body(circle(c, 0.42f), skin, 0.03f));
    // Mirrors one eye to both sides of the face. The pupil is drawn after its white, or it would
    // be hidden.
    for (float side : {-1.0f, 1.0f}) {
        l.push_back(plain(circle(c + Vec2(side * 0.15f, 0.06f), 0.07f), tone(1.0f)));
        l.push_back(plain(circle(c + Vec2(side * 0.15f, 0.07f), 0.035f), tone(0.1f)));
    }
    // A smile is a triangle pointing down; otherwise the mouth is a flat bar.
    if (smile)
        l.push_back(
            plain(polygon({c + Vec2(-0.14f, -0.16f), c + Vec2(0.14f, -0.16f), c + Vec2(0, -0.26f)}), hex(0x8a3030)));
    else
        l.push_back(plain(box(c + Vec2(0, -0.2f), {0.11f, 0.022f}, 0.02f), hex(0x6a2a2a)));
}

Layers hero(bool smile) {
    Layers l;
    bustBase(l, hex(0x2a4d6e), hex(0x3d7dc0));
    face(l, {0, 0.02f}, hex(0xf1c9a0), smile);
    // Short blue hair and a scarf.
    l.push_back(plain(box({0, 0.34f}, {0.4f, 0.12f}, 0.1f), hex(0x24507e)));
    // The scarf covers y -0.54 to -0.38 and so hides the place where the chin, at -0.4, meets the
    // coat, which starts at -0.46.
    l.push_back(body(box({0, -0.46f}, {0.36f, 0.08f}, 0.06f), hex(0xffd23f), 0.02f));
    return l;
}

Layers elder(bool stern) {
    Layers l;
    bustBase(l, hex(0x2f4a34), hex(0x5b7f3a));
    // The hood behind the head, the beard below it.
    l.push_back(body(circle({0, 0.08f}, 0.56f), hex(0x4a6b2e), 0.03f));
    // The face goes over the hood and under the beard. The hood's radius of 0.56 against the
    // face's 0.42 leaves a green rim around the head.
    face(l, {0, 0.02f}, hex(0xe0b890), !stern);
    l.push_back(body(polygon({{-0.3f, -0.12f}, {0.3f, -0.12f}, {0.16f, -0.62f}, {0, -0.72f}, {-0.16f, -0.62f}}),
                     hex(0xe8e8e8), 0.02f));
    l.push_back(plain(box({0, 0.17f}, {0.26f, 0.035f}, 0.03f), hex(0xd8d8d8)));
    // Dark wedges over the pale brow, lower at the nose (y 0.14) than at the temples (0.2), give
    // the frown.
    if (stern)
        for (float side : {-1.0f, 1.0f})
            l.push_back(
                plain(polygon({{side * 0.26f, 0.2f}, {side * 0.05f, 0.14f}, {side * 0.06f, 0.2f}}), tone(0.2f)));
    return l;
}

// The moon's distance counts x 1.78 times, so it reaches about 0.09 sideways and 0.16 up and down;
// stretched 1.78 times in width, both come out equal.
Layers forest() {
    Layers l{
        plain(box({0, 0}, {1.0f, 1.0f}, 0.0f), hex(0x17263a)),
        plain(box({0, -0.75f}, {1.0f, 0.3f}, 0.0f), hex(0x1f3a28)),
        // The picture fills a wide screen: the moon is drawn narrow to come out round.
        plain([](Vec2 p) { return glm::length((p - Vec2(0.6f, 0.62f)) * Vec2(1.78f, 1.0f)) - 0.16f; }, hex(0xf2ecc8))};
    for (int i = 0; i < 7; ++i) {
        // Seven trees stand 0.32 apart, from x -0.95 to 0.97. Each crown is 0.32 wide as well, so
        // neighbouring crowns just touch at the base.
        const float x = -0.95f + static_cast<float>(i) * 0.32f;
        // The remainder runs 0, 2, 1 and repeats, giving heights of 0.5, 0.74 and 0.62: uneven to
        // the eye, yet the same at each drawing.
        const float h = 0.5f + 0.12f * static_cast<float>((i * 5) % 3);
        l.push_back(plain(box({x, -0.55f}, {0.03f, 0.12f}, 0.0f), hex(0x3a2a1c)));
        l.push_back(plain(polygon({{x - 0.16f, -0.45f}, {x + 0.16f, -0.45f}, {x, -0.45f + h}}), hex(0x24452e)));
    }
    return l;
}

// ---- the training: one picture a control ----

Layers welcome() {
    Layers l = card();
    l.push_back(plain(ring({0, 0}, 0.62f, 0.04f), hex(0xffd23f)));
    heroAt(l, {0, 0}, 0.42f);
    // The angles are radians, roughly 29, 149 and 241 degrees. The stars are built at the origin
    // and then moved out to 0.78; with their radius of 0.13 they end at 0.91, inside the card's
    // 0.97.
    for (float a : {0.5f, 2.6f, 4.2f})
        l.push_back(body(moved(star(5, 0.13f, 0.06f), Vec2(std::cos(a), std::sin(a)) * 0.78f), hex(0xffd23f), 0.02f));
    return l;
}

Layers steerTouch() {
    Layers l = card();
    phone(l);
    l.push_back(plain(ring({-0.45f, -0.12f}, 0.2f, 0.025f), tone(1.0f, 0.7f)));
    // The knob is off the ring's centre, up and to the right, and both arrows point about the same
    // way, linking the thumb's push to the hero's walk.
    l.push_back(plain(circle({-0.33f, -0.02f}, 0.09f), tone(1.0f, 0.85f)));
    l.push_back(plain(arrow({-0.45f, -0.12f}, {-0.2f, 0.1f}, 0.04f), hex(0xffd23f)));
    heroAt(l, {0.35f, 0.05f}, 0.14f);
    l.push_back(plain(arrow({0.2f, -0.08f}, {0.5f, 0.2f}, 0.03f), tone(1.0f, 0.6f)));
    return l;
}

Layers steerKeys() {
    Layers l = card();
    const Color face = hex(0xdfe6f0);
    keycap(l, {0, 0.24f}, 0.2f, face);
    keycap(l, {-0.46f, -0.22f}, 0.2f, face);
    keycap(l, {0, -0.22f}, 0.2f, face);
    keycap(l, {0.46f, -0.22f}, 0.2f, face);
    const Color ink = hex(0x2b3445);
    // The triangles carry their own coordinates and do not follow the keycaps, so a moved key
    // needs its triangle moved too.
    l.push_back(plain(polygon({{0, 0.38f}, {-0.09f, 0.22f}, {0.09f, 0.22f}}), ink));
    l.push_back(plain(polygon({{0, -0.34f}, {-0.09f, -0.18f}, {0.09f, -0.18f}}), ink));
    l.push_back(plain(polygon({{-0.6f, -0.2f}, {-0.44f, -0.11f}, {-0.44f, -0.29f}}), ink));
    l.push_back(plain(polygon({{0.6f, -0.2f}, {0.44f, -0.11f}, {0.44f, -0.29f}}), ink));
    return l;
}

Layers firePrimary() {
    Layers l = card();
    roundButton(l, {0.5f, -0.45f}, 0.3f, hex(0xffb347));
    l.push_back(plain(flame({0.5f, -0.45f}, 0.2f), tone(1.0f)));
    heroAt(l, {-0.55f, 0.0f}, 0.2f);
    // The shots lie at x -0.25, -0.03 and 0.19, between the hero's edge near -0.4 and the enemy's
    // near 0.37.
    for (int i = 0; i < 3; ++i)
        l.push_back(body(circle({-0.25f + 0.22f * static_cast<float>(i), 0.12f}, 0.05f), hex(0xffe060), 0.02f));
    enemyAt(l, {0.55f, 0.25f}, 0.22f);
    return l;
}

Layers cooldown() {
    Layers l = card();
    l.push_back(plain(circle({0, 0}, 0.62f), tone(0.0f, 0.4f)));
    // A fire control two thirds recovered: its fill comes round clockwise from the top.
    l.push_back(Layer{[](Vec2 p) {
                          // With x passed before y, atan2 measures from the top and grows
                          // clockwise: straight right gives a quarter turn.
                          const float a = std::atan2(p.x, p.y);
                          // The left half comes out negative and is lifted by a full turn, so the
                          // angle runs from 0 to 2 pi without a jump except at the top.
                          const float angle = a < 0.0f ? a + 2.0f * glm::pi<float>() : a;
                          // The larger of two values is below zero only where both are, which
                          // keeps the part of the disc up to 4.2 radians, about 0.67 of a turn.
                          // Straight below at 0.3 gives max(-0.25, -1.06), inside; straight left
                          // has angle 4.71 and gives 0.51, outside.
                          return std::max(glm::length(p) - 0.55f, angle - 4.2f);
                      },
                      hex(0xffb347),
                      0.0f,
                      {}});
    l.push_back(plain(flame({0, 0}, 0.34f), tone(1.0f, 0.35f)));
    l.push_back(plain(ring({0, 0}, 0.7f, 0.025f), tone(1.0f, 0.5f)));
    return l;
}

Layers fireMagic() {
    Layers l = card();
    roundButton(l, {0.45f, -0.35f}, 0.3f, hex(0x7fd8ff));
    l.push_back(plain(moved(star(8, 0.2f, 0.1f, 22.5f), {0.45f, -0.35f}), tone(1.0f)));
    // The mana bar, a tenth of it spent on each shot.
    l.push_back(plain(box({-0.3f, 0.6f}, {0.55f, 0.07f}, 0.06f), tone(0.0f, 0.5f)));
    // Both bars start at x -0.85 (-0.3 - 0.55 and -0.4 - 0.45), so the missing part shows at the
    // right end. Changing the fill's width means shifting its centre by the same amount.
    l.push_back(plain(box({-0.4f, 0.6f}, {0.45f, 0.06f}, 0.05f), hex(0x4a7cf0)));
    l.push_back(body(circle({-0.35f, 0.05f}, 0.17f), hex(0x60d0ff), 0.03f));
    l.push_back(plain(arrow({-0.6f, -0.2f}, {-0.1f, 0.25f}, 0.04f), tone(1.0f, 0.5f)));
    return l;
}

Layers swap() {
    Layers l = card();
    roundButton(l, {-0.4f, 0.1f}, 0.26f, hex(0xffb347));
    l.push_back(plain(flame({-0.4f, 0.1f}, 0.17f), tone(1.0f)));
    roundButton(l, {0.4f, 0.1f}, 0.26f, hex(0x7fd8ff));
    l.push_back(plain(moved(star(8, 0.17f, 0.08f, 22.5f), {0.4f, 0.1f}), tone(1.0f)));
    // One arrow runs right above the buttons and the other left below them, so the pair reads as
    // an exchange.
    l.push_back(plain(arrow({-0.2f, 0.5f}, {0.25f, 0.5f}, 0.05f), hex(0xffd23f)));
    l.push_back(plain(arrow({0.2f, -0.3f}, {-0.25f, -0.3f}, 0.05f), hex(0xffd23f)));
    l.push_back(body(box({0, -0.66f}, {0.3f, 0.12f}, 0.1f), hex(0x3d5a80), 0.02f));
    return l;
}

// One flask with three kinds of surroundings: a heart and a red bar, a green burst struck through
// in red, or, with neither flag, a blue bar with an arrow rising to it.
Layers potion(Color liquid, bool withHeart, bool withPoison) {
    Layers l = card();
    // Added before the flask so that the flask stays on top wherever the two overlap.
    if (withPoison) {
        l.push_back(body(moved(star(8, 0.34f, 0.24f), {0.42f, -0.3f}), hex(0x7bd13f), 0.02f));
        l.push_back(plain(arrow({0.1f, 0.05f}, {0.7f, -0.6f}, 0.06f), hex(0xe04848)));
    }
    flaskAt(l, {-0.3f, 0.0f}, 0.5f, liquid);
    if (withHeart) {
        l.push_back(body(heart({0.45f, 0.25f}, 0.22f), hex(0xe04848), 0.02f));
        l.push_back(plain(box({0.45f, -0.3f}, {0.3f, 0.06f}, 0.05f), hex(0xe04848)));
    } else if (!withPoison) {
        l.push_back(plain(box({0.45f, 0.0f}, {0.3f, 0.06f}, 0.05f), hex(0x4a7cf0)));
        l.push_back(plain(arrow({0.45f, -0.45f}, {0.45f, -0.12f}, 0.05f), tone(1.0f, 0.7f)));
    }
    return l;
}

Layers coinsGather() {
    Layers l = card();
    enemyAt(l, {-0.55f, 0.3f}, 0.2f);
    // The coins lead from the enemy towards the hero, and the arrow beneath them gives the
    // direction.
    coinAt(l, {-0.2f, 0.05f}, 0.08f);
    coinAt(l, {0.0f, -0.05f}, 0.08f);
    coinAt(l, {0.15f, 0.12f}, 0.08f);
    l.push_back(plain(arrow({-0.1f, -0.25f}, {0.3f, -0.25f}, 0.03f), tone(1.0f, 0.6f)));
    heroAt(l, {0.55f, -0.2f}, 0.2f);
    return l;
}

Layers coinsSpend() {
    Layers l = card();
    coinAt(l, {-0.5f, 0.1f}, 0.2f);
    l.push_back(plain(arrow({-0.22f, 0.1f}, {0.12f, 0.1f}, 0.06f), tone(1.0f, 0.7f)));
    l.push_back(body(box({0.5f, -0.05f}, {0.24f, 0.22f}, 0.02f), hex(0xc8d3e6), 0.02f));
    // The roof rests on the walls, whose top is -0.05 + 0.22 = 0.17, and overhangs them by 0.06 on
    // either side.
    l.push_back(body(polygon({{0.2f, 0.17f}, {0.8f, 0.17f}, {0.5f, 0.45f}}), hex(0x8d99ae), 0.02f));
    l.push_back(plain(arrow({0.5f, -0.62f}, {0.5f, -0.3f}, 0.05f), hex(0x7bd13f)));
    return l;
}

Layers pause() {
    Layers l = card();
    l.push_back(body(box({0, 0}, {0.42f, 0.42f}, 0.16f), hex(0x3d5a80), 0.03f));
    // The bars are 0.12 wide and their inner edges are at -0.06 and 0.06, so the gap between them
    // equals a bar's width.
    l.push_back(plain(box({-0.12f, 0}, {0.06f, 0.24f}, 0.03f), tone(1.0f)));
    l.push_back(plain(box({0.12f, 0}, {0.06f, 0.24f}, 0.03f), tone(1.0f)));
    return l;
}

Layers ready() {
    Layers l = card();
    l.push_back(body(star(5, 0.6f, 0.26f), hex(0xffd23f), 0.03f));
    return l;
}

}  // namespace

platform::frontend::PictureTable storyPictures() {
    // Pictures that take arguments are wrapped in lambdas to fit the table's parameterless
    // functions; the others are listed directly. Nothing is drawn here: a picture's layers are
    // built when its function is called.
    platform::frontend::PictureTable table{
        {"portrait-hero", [] { return hero(false); }},
        {"portrait-hero-glad", [] { return hero(true); }},
        {"portrait-elder", [] { return elder(false); }},
        {"portrait-elder-stern", [] { return elder(true); }},
        {"story-forest", forest},
        {"training-0", welcome},
        {"training-1", steerTouch},
        {"training-2", steerKeys},
        {"training-3", firePrimary},
        {"training-4", cooldown},
        {"training-5", fireMagic},
        {"training-6", swap},
        {"training-7", [] { return potion(hex(0xe83a4a), true, false); }},
        {"training-8", [] { return potion(hex(0x3a78e8), false, false); }},
        {"training-9", [] { return potion(hex(0x4ac05a), false, true); }},
        {"training-10", coinsGather},
        {"training-11", coinsSpend},
        {"training-12", pause},
        {"training-13", ready},
    };
    // They fill large parts of the screen and get more pixels.
    for (auto& picture : table) picture.size = 192;
    return table;
}

}  // namespace arcwood
