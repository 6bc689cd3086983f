/*
 * Builds nine item pictures as stacks of coloured layers and pairs each with the name it is listed
 * under. Each picture function takes no input, makes its layers afresh from polygons, circles,
 * boxes and rings, and returns them with the large shape first and the details that sit on it
 * after. Coordinates are centred on 0 with y pointing up and stay within -1 to 1, and a box is
 * given by its centre and half sizes. The vest and the mail share one garment outline.
 */
#include "inventory/ItemPictures.hpp"

namespace arcwood {

namespace {

namespace shapes = platform::frontend::shapes;
using namespace shapes;
using platform::Color;
using platform::Vec2;

// Worn on the body: a garment's outline with shoulders, sleeves and a V neck, in its cloth colour.
Shape garment() {
    // The points run from the left collar over the right shoulder, down to the hem and back up,
    // mirrored about x = 0. A point moved on one side needs its twin moved too.
    return polygon({{-0.32f, 0.86f},
                    {-0.1f, 0.86f},
                    {0, 0.5f},
                    {0.1f, 0.86f},
                    {0.32f, 0.86f},
                    {0.9f, 0.5f},
                    {0.74f, 0.06f},
                    {0.5f, 0.18f},
                    {0.54f, -0.9f},
                    {-0.54f, -0.9f},
                    {-0.5f, 0.18f},
                    {-0.74f, 0.06f},
                    {-0.9f, 0.5f}});
}

std::vector<Layer> ringPicture() {
    return {body(shapes::ring({0, -0.18f}, 0.56f, 0.14f), hex(0xc87533), 0.06f),
            plain(shapes::ring({0, -0.18f}, 0.6f, 0.03f), hex(0xf0b07a)),
            body(polygon({{0, 0.72f}, {0.26f, 0.44f}, {0, 0.16f}, {-0.26f, 0.44f}}), hex(0x3fbf7f), 0.05f),
            plain(circle({-0.06f, 0.5f}, 0.06f), tone(1.0f, 0.8f))};
}

// The chain reaches down to about -0.14 and the pendant up to 0.04, so they overlap and no gap
// shows between them.
std::vector<Layer> amuletPicture() {
    return {plain(shapes::ring({0, 0.38f}, 0.52f, 0.04f), hex(0xe0b040)),
            body(circle({0, -0.3f}, 0.34f), hex(0xe0b040), 0.05f),
            body(polygon({{0, 0.02f}, {0.24f, -0.3f}, {0, -0.68f}, {-0.24f, -0.3f}}), hex(0xd0213a), 0.04f),
            plain(circle({-0.07f, -0.22f}, 0.06f), tone(1.0f, 0.8f))};
}

// The pale circle shares its centre, (0, 0.78), with the middle spike's tip, so the two must move
// together.
std::vector<Layer> crownPicture() {
    return {body(polygon({{-0.82f, -0.55f},
                          {0.82f, -0.55f},
                          {0.9f, 0.55f},
                          {0.45f, 0.05f},
                          {0, 0.78f},
                          {-0.45f, 0.05f},
                          {-0.9f, 0.55f}}),
                 hex(0xf2c230)),
            plain(box({0, -0.45f}, {0.8f, 0.1f}, 0.04f), hex(0xc99a1a)),
            body(circle({0, -0.15f}, 0.13f), hex(0x3a78e8), 0.04f),
            body(circle({-0.48f, -0.2f}, 0.09f), hex(0x9b5cff), 0.03f),
            body(circle({0.48f, -0.2f}, 0.09f), hex(0x9b5cff), 0.03f),
            plain(circle({0, 0.78f}, 0.08f), hex(0xfff3b0))};
}

std::vector<Layer> vestPicture() {
    return {body(garment(), hex(0x8b5a2b)), plain(box({0, -0.2f}, {0.04f, 0.6f}, 0.02f), hex(0x5e3a18)),
            plain(circle({0.12f, 0.0f}, 0.05f), hex(0xe0b040)), plain(circle({0.12f, -0.35f}, 0.05f), hex(0xe0b040))};
}

std::vector<Layer> mailPicture() {
    std::vector<Layer> l{body(garment(), hex(0xa8b0bc))};
    // Three rows of three links make nine, ten layers with the garment. The outermost links end
    // near x = 0.41, inside the cloth's edge at about 0.5.
    for (float y : {0.2f, -0.2f, -0.6f})
        for (float x : {-0.3f, 0.0f, 0.3f}) l.push_back(plain(shapes::ring({x, y}, 0.11f, 0.025f), hex(0x6c7686)));
    return l;
}

// The clasp comes last because it covers the top edge of the front strip at y = 0.3.
std::vector<Layer> cloakPicture() {
    return {body(polygon({{-0.3f, 0.62f}, {0.3f, 0.62f}, {0.86f, -0.9f}, {-0.86f, -0.9f}}), hex(0x9b2335)),
            body(circle({0, 0.6f}, 0.34f), hex(0x7a1a2a), 0.05f), plain(circle({0, 0.56f}, 0.2f), hex(0x2a0a10)),
            plain(polygon({{-0.06f, 0.3f}, {0.06f, 0.3f}, {0.2f, -0.9f}, {-0.2f, -0.9f}}), hex(0x7a1a2a)),
            body(circle({0, 0.26f}, 0.1f), hex(0xf2c230), 0.03f)};
}

// Dome and box have the same half width, 0.66, so the joined sides run straight down.
std::vector<Layer> helmPicture() {
    return {body(joined(circle({0, 0.05f}, 0.66f), box({0, -0.4f}, {0.66f, 0.4f}, 0.1f)), hex(0xb8c2d0)),
            plain(box({0, -0.12f}, {0.5f, 0.07f}, 0.04f), tone(0.12f)),
            plain(box({0, -0.5f}, {0.06f, 0.3f}, 0.03f), hex(0x7c8798)),
            body(polygon({{-0.1f, 0.66f}, {0.1f, 0.66f}, {0.5f, 0.98f}, {0.2f, 0.6f}}), hex(0xd0213a), 0.04f)};
}

std::vector<Layer> scrollPicture() {
    std::vector<Layer> l{body(box({0, 0}, {0.56f, 0.7f}, 0.04f), hex(0xeadbb0)),
                         body(box({0, 0.72f}, {0.7f, 0.12f}, 0.1f), hex(0xb08a4a), 0.05f),
                         body(box({0, -0.72f}, {0.7f, 0.12f}, 0.1f), hex(0xb08a4a), 0.05f)};
    // Four lines of writing, 0.24 apart, between rollers whose inner edges lie at 0.6 and -0.6.
    for (float y : {0.36f, 0.12f, -0.12f, -0.36f})
        l.push_back(plain(box({0, y}, {0.38f, 0.03f}, 0.02f), hex(0x8a6a3a)));
    return l;
}

// The neck starts at 0.08, below the bulb's top at 0.32, so the joined glass has no gap; the
// stopper overlaps the neck by 0.04.
std::vector<Layer> brewPicture() {
    return {body(joined(circle({0, -0.28f}, 0.6f), box({0, 0.4f}, {0.18f, 0.32f}, 0.06f)), hex(0xdfe9f5)),
            plain(circle({0, -0.32f}, 0.48f), hex(0xff6a1a)), plain(circle({0.18f, -0.18f}, 0.08f), hex(0xffd080)),
            plain(circle({-0.16f, -0.44f}, 0.06f), hex(0xffd080)),
            body(box({0, 0.8f}, {0.24f, 0.12f}, 0.05f), hex(0x5a3a1a), 0.05f)};
}

}  // namespace

// The functions are named here, not called, so making the table builds no layers. A new picture
// needs a row here as well as its function.
platform::frontend::PictureTable itemPictures() {
    return {
        {"item-ring", ringPicture}, {"item-amulet", amuletPicture}, {"item-crown", crownPicture},
        {"item-vest", vestPicture}, {"item-mail", mailPicture},     {"item-cloak", cloakPicture},
        {"item-helm", helmPicture}, {"item-scroll", scrollPicture}, {"item-brew", brewPicture},
    };
}

}  // namespace arcwood
