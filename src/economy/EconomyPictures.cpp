/*
 * Builds the economy's pictures from simple shapes, as a table from picture name to a function
 * that returns the layers. The potions share one flask builder and differ in the two colours
 * passed to it: "potion" passes `tone` values so that it can take the content's tint, the other
 * three pass fixed `hex` colours.
 */
#include "economy/EconomyPictures.hpp"

namespace arcwood {

namespace {

using namespace platform::frontend::shapes;
using platform::Color;
using platform::Vec2;

// The liquid circle of radius 0.5 sits 0.04 lower than the glass circle of 0.62, so the glass rim
// is 0.08 wide at the bottom. The stopper's colour is fixed, whatever the arguments are.
std::vector<Layer> flask(Color liquid, Color glass) {
    return {body(joined(circle({0, -0.3f}, 0.62f), box({0, 0.42f}, {0.2f, 0.3f}, 0.06f)), glass),
            plain(circle({0, -0.34f}, 0.5f), liquid),
            plain(box({0, -0.08f}, {0.42f, 0.05f}, 0.04f), darker(liquid, 0.75f)),
            body(box({0, 0.8f}, {0.26f, 0.13f}, 0.05f), hex(0x9a6a3a), 0.05f),
            plain(circle({-0.22f, -0.16f}, 0.1f), tone(1.0f, 0.8f))};
}

}  // namespace

platform::frontend::PictureTable economyPictures() {
    return {
        {"coin",
         [] {
             return std::vector<Layer>{body(circle({0, 0}, 0.86f), tone(1.0f), 0.09f),
                                       plain(ring({0, 0}, 0.6f, 0.06f), tone(0.7f)),
                                       plain(box({0, 0}, {0.1f, 0.34f}, 0.08f), tone(0.8f))};
         }},
        {"jem",
         [] {
             return std::vector<Layer>{
                 body(polygon({{0, 0.9f}, {0.7f, 0.25f}, {0, -0.9f}, {-0.7f, 0.25f}}), hex(0x9b5cff)),
                 plain(polygon({{0, 0.9f}, {0.3f, 0.25f}, {-0.3f, 0.25f}}), hex(0xd2b8ff))};
         }},
        {"potion", [] { return flask(tone(1.0f), tone(0.85f)); }},
        {"potion-hp", [] { return flask(hex(0xe83a4a), hex(0xdfe9f5)); }},
        {"potion-mp", [] { return flask(hex(0x3a78e8), hex(0xdfe9f5)); }},
        {"potion-pf", [] { return flask(hex(0x4ac05a), hex(0xdfe9f5)); }},
        {"building",
         [] {
             // The wall box reaches from y -0.9 to 0.3 and the roof starts at 0.26, so the two
             // overlap and no gap shows. The door's lower edge is at -0.9 too, level with the
             // wall's.
             return std::vector<Layer>{body(box({0, -0.3f}, {0.72f, 0.6f}, 0.04f), tone(0.9f)),
                                       body(polygon({{-0.92f, 0.26f}, {0.92f, 0.26f}, {0, 0.95f}}), tone(0.6f)),
                                       body(box({0, -0.62f}, {0.18f, 0.28f}, 0.04f), tone(0.35f), 0.04f),
                                       body(box({-0.42f, -0.18f}, {0.14f, 0.14f}, 0.02f), tone(1.0f), 0.04f),
                                       body(box({0.42f, -0.18f}, {0.14f, 0.14f}, 0.02f), tone(1.0f), 0.04f)};
         }},
        {"wall",
         [] {
             return std::vector<Layer>{body(box({0, 0}, {0.94f, 0.94f}, 0.06f), tone(0.72f), 0.05f),
                                       plain(box({0, 0}, {0.7f, 0.7f}, 0.04f), tone(0.82f))};
         }},

    };
}

}  // namespace arcwood
