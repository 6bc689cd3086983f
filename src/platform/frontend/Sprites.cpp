/*
 * Turns named lists of layered shapes into square RGBA pictures, each painted on its first request
 * and then kept. One process-wide store behind one mutex holds both the recipes and the finished
 * pixels; it starts with the plain shapes, and registering adds or replaces entries. drawSprite
 * finds the recipe, runs it, samples its layers and returns a copy of the pixels. Registering a
 * name again drops its old pixels, so the next request paints the new recipe.
 */
#include "platform/frontend/Sprites.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>

#include "platform/core/Math.hpp"

namespace platform::frontend {

namespace {

using namespace shapes;

/// The rim of a square of half size `half`, `width` thick.
Shape frame(float half, float width) {
    // The band reaches `width` to both sides of the square's edge: 0.94 and 0.03 cover 0.91 to
    // 0.97 from the centre.
    const Shape outer = box({0, 0}, {half, half}, 0.0f);
    return [=](Vec2 p) { return std::abs(outer(p)) - width; };
}

/// The front end's own pictures: plain shapes and user-interface pieces, white so that the tint
/// gives their colour.
std::map<std::string, DrawnPicture, std::less<>> plainShapes() {
    const std::map<std::string, Recipe, std::less<>> recipes{
        // Plain shapes, pure white inside.
        {"square",
         [] {
             // The rim lies outside the shape, so 0.9 plus the default outline of 0.07 ends at
             // 0.97, just inside the picture's edge at 1.
             return std::vector<Layer>{tintable(box({0, 0}, {0.9f, 0.9f}, 0.08f))};
         }},
        {"circle",
         [] {
             return std::vector<Layer>{tintable(circle({0, 0}, 0.9f))};
         }},
        {"rounded",
         [] {
             return std::vector<Layer>{tintable(box({0, 0}, {0.9f, 0.9f}, 0.35f))};
         }},
        {"triangle",
         [] {
             return std::vector<Layer>{tintable(polygon({{0, 0.9f}, {-0.88f, -0.8f}, {0.88f, -0.8f}}))};
         }},
        {"diamond",
         [] {
             return std::vector<Layer>{tintable(polygon({{0, 0.92f}, {0.75f, 0}, {0, -0.92f}, {-0.75f, 0}}))};
         }},
        {"ring",
         [] {
             return std::vector<Layer>{tintable(ring({0, 0}, 0.78f, 0.1f), 0.05f)};
         }},
        {"star", [] { return std::vector<Layer>{tintable(star(5, 0.95f, 0.42f))}; }},
        // User-interface pieces, drawn in nine slices.
        {"panel",
         [] {
             // The rounding must fit in a corner slice, which runs from the edge at 1 in to 1/3.
             // Here it ends at 0.96 - 0.5 = 0.46, so stretching the middle slices does not bend
             // it.
             return std::vector<Layer>{tintable(box({0, 0}, {0.96f, 0.96f}, 0.5f), 0.035f)};
         }},
        {"button",
         [] {
             return std::vector<Layer>{tintable(box({0, 0}, {0.94f, 0.94f}, 0.5f), 0.05f),
                                       plain(box({0, -0.62f}, {0.7f, 0.2f}, 0.18f), tone(0.88f))};
         }},
        {"bar",
         [] {
             return std::vector<Layer>{plain(box({0, 0}, {0.98f, 0.98f}, 0.6f), Color(1.0f))};
         }},
        // A faint frame for an area of the ground; the picture's inside is empty.
        {"outline", [] { return std::vector<Layer>{plain(frame(0.94f, 0.03f), tone(1.0f))}; }},
        // Colour alone, edge to edge (a screen tint).
        {"plain",
         [] {
             // The outermost samples lie just short of 1, so they all fall inside and no edge
             // pixel is left half clear.
             return std::vector<Layer>{plain(box({0, 0}, {1.0f, 1.0f}, 0.0f), tone(1.0f))};
         }},
    };
    std::map<std::string, DrawnPicture, std::less<>> all;
    // Sliced pictures get 96 pixels because a third of that is a whole 32-pixel corner.
    for (const auto& [name, recipe] : recipes) all.emplace(name, DrawnPicture{name, recipe, isSliced(name) ? 96 : 128});
    return all;
}

/// Paints the layers with 3x3 samples a pixel; edges come out smooth.
Pixels paint(const std::vector<Layer>& layers, int size) {
    Pixels out{size, size,
               std::vector<std::uint8_t>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4)};
    constexpr int n = 3;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Averaging colours already multiplied by alpha keeps clear samples from darkening an
            // edge. If a plain white shape covers 3 of 9 samples, the sum averages to 1/3 in all
            // four channels; dividing by alpha below restores white, with alpha 85.
            Color sum(0.0f);  // premultiplied
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    // Sample centres sit at 1/6, 3/6 and 5/6 of a pixel. The y axis is turned
                    // round because rows run downward while shapes have y up.
                    const Vec2 p{
                        (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / static_cast<float>(n)) /
                                static_cast<float>(size) * 2.0f -
                            1.0f,
                        1.0f - (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / static_cast<float>(n)) /
                                   static_cast<float>(size) * 2.0f};
                    Color c(0.0f);
                    // `top` has plain alpha and `c` is premultiplied, so only the colour of `top`
                    // is multiplied by its alpha here.
                    auto over = [&c](Color top) {
                        const Vec3 rgb = Vec3(top) * top.a + Vec3(c) * (1.0f - top.a);
                        c = Color(rgb, top.a + c.a * (1.0f - top.a));
                    };
                    for (const Layer& l : layers) {
                        const float d = l.shape(p);
                        // Fill and rim never overlap within one layer, and an outline of 0 paints
                        // no rim.
                        if (d < 0.0f)
                            over(l.fill);
                        else if (d < l.outline)
                            over(l.rim);
                    }
                    sum += c;
                }
            sum /= static_cast<float>(n * n);
            const Vec3 rgb = sum.a > 0.0f ? Vec3(sum) / sum.a : Vec3(0.0f);
            auto* px =
                &out.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) *
                          4];
            for (int i = 0; i < 3; ++i)
                px[i] = static_cast<std::uint8_t>(std::lround(std::clamp(rgb[i], 0.0f, 1.0f) * 255.0f));
            px[3] = static_cast<std::uint8_t>(std::lround(std::clamp(sum.a, 0.0f, 1.0f) * 255.0f));
        }
    return out;
}

/// A picture of more pixels a side would take seconds to paint and tens of megabytes.
constexpr int maxPictureSize = 1024;

/// The registered pictures and those painted so far, shared by every renderer of the process:
/// painting takes a while.
struct Book {
    // Held for each access to either map, also while a picture is being painted.
    std::mutex guard;
    std::map<std::string, DrawnPicture, std::less<>> pictures = plainShapes();
    std::map<std::string, Pixels, std::less<>> painted;
};

Book& book() {
    // Built on first use, so pictures can be registered even from another file's static
    // initialisers.
    static Book b;
    return b;
}

}  // namespace

void registerPicture(DrawnPicture picture) {
    // Checked before the store is touched, so a refused picture leaves an earlier one of that name
    // in place.
    if (picture.name.empty() || !picture.layers || picture.size < 1 || picture.size > maxPictureSize)
        throw std::invalid_argument("picture \"" + picture.name + "\": needs a name, layers and a size of 1 to " +
                                    std::to_string(maxPictureSize) + " pixels");
    Book& b = book();
    const std::lock_guard lock(b.guard);
    b.painted.erase(picture.name);
    // The key needs its own copy: moving picture.name into the map would leave the stored picture
    // without a name.
    std::string name = picture.name;
    b.pictures.insert_or_assign(std::move(name), std::move(picture));
}

void registerPictures(const PictureTable& table) {
    // Each picture takes the lock by itself. A refused one ends the loop with its exception, and
    // those before it stay registered.
    for (const DrawnPicture& picture : table) registerPicture(picture);
}

bool isDrawnSprite(std::string_view name) {
    Book& b = book();
    const std::lock_guard lock(b.guard);
    return b.pictures.find(name) != b.pictures.end();
}

bool isSliced(std::string_view name) { return name == "panel" || name == "button" || name == "bar"; }

Pixels drawSprite(std::string_view name) {
    Book& b = book();
    // The lock is not recursive, so a recipe must not call back into these functions.
    const std::lock_guard lock(b.guard);
    auto found = b.pictures.find(name);
    // "square" is there from the start and no function removes a picture, so this second search
    // succeeds.
    if (found == b.pictures.end()) found = b.pictures.find("square");
    // Looked up by the name found, not the one asked for, so unknown names share the square's
    // pixels.
    auto done = b.painted.find(found->first);
    if (done == b.painted.end())
        done = b.painted.emplace(found->first, paint(found->second.layers(), found->second.size)).first;
    return done->second;
}

std::vector<std::string> drawnSpriteNames() {
    Book& b = book();
    const std::lock_guard lock(b.guard);
    std::vector<std::string> names;
    for (const auto& [k, v] : b.pictures) names.push_back(k);
    return names;
}

}  // namespace platform::frontend
