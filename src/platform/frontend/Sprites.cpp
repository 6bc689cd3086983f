#include "platform/frontend/Sprites.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>

#include "platform/core/Math.hpp"
#include "platform/frontend/ItemSprites.hpp"
#include "platform/frontend/SpriteShapes.hpp"
#include "platform/frontend/StageSprites.hpp"
#include "platform/frontend/StorySprites.hpp"

namespace platform::frontend {

namespace {

using namespace shapes;

/// The rim of a square of half size `half`, `width` thick.
Shape frame(float half, float width) {
    const Shape outer = box({0, 0}, {half, half}, 0.0f);
    return [=](Vec2 p) { return std::abs(outer(p)) - width; };
}

void eyes(std::vector<Layer>& l, float y, float apart, float r) {
    for (float side : {-1.0f, 1.0f}) {
        l.push_back(body(circle({side * apart, y}, r), tone(1.0f), 0.04f));
        l.push_back(plain(circle({side * apart, y + r * 0.25f}, r * 0.5f), tone(0.08f)));
    }
}

void brows(std::vector<Layer>& l, float y) {
    l.push_back(plain(polygon({{-0.46f, y + 0.08f}, {-0.08f, y - 0.04f}, {-0.1f, y + 0.04f}}), tone(0.1f)));
    l.push_back(plain(polygon({{0.46f, y + 0.08f}, {0.08f, y - 0.04f}, {0.1f, y + 0.04f}}), tone(0.1f)));
}

std::vector<Layer> flask(Color liquid, Color glass) {
    return {body(joined(circle({0, -0.3f}, 0.62f), box({0, 0.42f}, {0.2f, 0.3f}, 0.06f)), glass),
            plain(circle({0, -0.34f}, 0.5f), liquid),
            plain(box({0, -0.08f}, {0.42f, 0.05f}, 0.04f), darker(liquid, 0.75f)),
            body(box({0, 0.8f}, {0.26f, 0.13f}, 0.05f), hex(0x9a6a3a), 0.05f),
            plain(circle({-0.22f, -0.16f}, 0.1f), tone(1.0f, 0.8f))};
}

std::vector<Layer> turret() {
    return {body(box({0, -0.15f}, {0.78f, 0.72f}, 0.22f), tone(0.82f)),
            body(box({0, 0.5f}, {0.14f, 0.46f}, 0.05f), tone(0.5f), 0.06f),
            body(circle({0, -0.15f}, 0.38f), tone(0.64f), 0.05f), plain(circle({0, -0.15f}, 0.14f), tone(1.0f))};
}

std::vector<Layer> flower() {
    std::vector<Layer> l;
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * glm::pi<float>() / 3.0f + glm::pi<float>() / 2.0f;
        l.push_back(body(circle({std::cos(a) * 0.56f, std::sin(a) * 0.56f}, 0.34f), tone(1.0f), 0.05f));
    }
    l.push_back(body(circle({0, 0}, 0.44f), tone(0.72f), 0.05f));
    l.push_back(plain(box({0, -0.12f}, {0.18f, 0.06f}, 0.05f), tone(0.12f)));
    l.push_back(plain(circle({-0.14f, 0.1f}, 0.06f), tone(0.08f)));
    l.push_back(plain(circle({0.14f, 0.1f}, 0.06f), tone(0.08f)));
    return l;
}

std::vector<Layer> snake() {
    std::vector<Layer> l{body(circle({0, 0}, 0.82f), tone(0.9f))};
    for (float y : {-0.45f, 0.0f}) l.push_back(plain(box({0, y - 0.05f}, {0.5f, 0.08f}, 0.08f), tone(0.68f)));
    eyes(l, 0.42f, 0.3f, 0.14f);
    return l;
}

const std::map<std::string, Recipe, std::less<>>& recipes() {
    static const std::map<std::string, Recipe, std::less<>> table = [] {
        std::map<std::string, Recipe, std::less<>> all{
            // Plain shapes, pure white inside.
            {"square",
             [] {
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
            // The hero faces its up direction: the nose shows where it looks.
            {"hero",
             [] {
                 std::vector<Layer> l{body(polygon({{0, 0.98f}, {-0.36f, 0.5f}, {0.36f, 0.5f}}), tone(1.0f)),
                                      body(circle({0, -0.05f}, 0.76f), tone(0.88f)),
                                      plain(box({0, -0.45f}, {0.42f, 0.12f}, 0.1f), tone(0.62f))};
                 eyes(l, 0.22f, 0.28f, 0.15f);
                 return l;
             }},
            {"enemy",
             [] {
                 std::vector<Layer> l{body(box({0, 0}, {0.82f, 0.78f}, 0.5f), tone(0.9f))};
                 eyes(l, 0.08f, 0.28f, 0.15f);
                 brows(l, 0.34f);
                 l.push_back(plain(box({0, -0.42f}, {0.26f, 0.06f}, 0.05f), tone(0.12f)));
                 return l;
             }},
            {"enemy-chaser",
             [] {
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
                 return std::vector<Layer>{body(circle({0, 0}, 0.85f), tone(1.0f), 0.1f),
                                           plain(circle({0, 0.3f}, 0.38f), tone(0.08f))};
             }},
            {"pot",
             [] {
                 return std::vector<Layer>{
                     body(polygon({{-0.9f, 0.7f}, {0.9f, 0.7f}, {0.6f, -0.9f}, {-0.6f, -0.9f}}), tone(0.85f)),
                     plain(box({0, 0.45f}, {0.8f, 0.1f}, 0.05f), tone(0.62f))};
             }},
            {"nest",
             [] {
                 return std::vector<Layer>{body(circle({0, 0}, 0.9f), tone(0.7f)),
                                           plain(circle({0, 0}, 0.55f), tone(0.3f)),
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
            {"bullet",
             [] {
                 return std::vector<Layer>{plain(circle({0, 0}, 0.95f), tone(1.0f, 0.35f)),
                                           body(circle({0, 0}, 0.6f), tone(1.0f), 0.08f),
                                           plain(circle({-0.18f, 0.18f}, 0.2f), Color(1.0f))};
             }},
            {"enemy-bullet",
             [] {
                 return std::vector<Layer>{plain(circle({0, 0}, 0.95f), tone(1.0f, 0.3f)),
                                           body(circle({0, 0}, 0.62f), tone(1.0f), 0.08f),
                                           plain(circle({0, 0}, 0.26f), tone(0.4f))};
             }},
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
            {"fire",
             [] {
                 return std::vector<Layer>{
                     body(joined(circle({0, -0.3f}, 0.55f), polygon({{-0.52f, -0.15f}, {0, 0.95f}, {0.52f, -0.15f}})),
                          tone(1.0f)),
                     plain(joined(circle({0, -0.38f}, 0.28f), polygon({{-0.26f, -0.3f}, {0, 0.3f}, {0.26f, -0.3f}})),
                           tone(0.75f))};
             }},
            {"magic",
             [] {
                 return std::vector<Layer>{body(star(8, 0.95f, 0.45f, 22.5f), tone(1.0f)),
                                           plain(circle({0, 0}, 0.3f), tone(0.75f))};
             }},
            // A pool on the ground: a flat, uneven puddle with a few bubbles, nothing like a creature.
            {"hazard",
             [] {
                 return std::vector<Layer>{
                     body(joined(joined(circle({-0.3f, 0.05f}, 0.58f), circle({0.32f, -0.1f}, 0.55f)),
                                 circle({0.05f, 0.3f}, 0.45f)),
                          tone(0.85f, 0.85f), 0.05f),
                     plain(joined(circle({-0.25f, 0.0f}, 0.4f), circle({0.28f, -0.1f}, 0.36f)), tone(0.65f, 0.9f)),
                     plain(ring({-0.35f, 0.2f}, 0.1f, 0.025f), tone(1.0f, 0.9f)),
                     plain(ring({0.3f, -0.25f}, 0.07f, 0.02f), tone(1.0f, 0.9f)),
                     plain(ring({0.15f, 0.35f}, 0.05f, 0.018f), tone(1.0f, 0.9f))};
             }},
            // A faint frame for an area of the ground; the picture's inside is empty.
            {"outline", [] { return std::vector<Layer>{plain(frame(0.94f, 0.03f), tone(1.0f))}; }},
            // Colour alone, edge to edge (a screen tint).
            {"plain",
             [] {
                 return std::vector<Layer>{plain(box({0, 0}, {1.0f, 1.0f}, 0.0f), tone(1.0f))};
             }},
            {"building",
             [] {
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
        // The inventory's items are drawn in a file of their own.
        for (const auto& [name, recipe] : itemRecipes()) all.emplace(name, recipe);
        return all;
    }();
    return table;
}

/// Other names the content uses for the same pictures.
std::string_view canonical(std::string_view name) {
    static const std::map<std::string, std::string, std::less<>> aliases{
        {"flower", "enemy-flower"}, {"snake", "enemy-snake"}, {"tower", "turret"}, {"fire2", "magic"}};
    auto it = aliases.find(name);
    return it == aliases.end() ? name : std::string_view(it->second);
}

/// Story pictures fill large parts of the screen and get more pixels.
int pictureSize(std::string_view name) {
    if (isSliced(name)) return 96;
    return storyRecipes().find(name) != storyRecipes().end() ? 192 : 128;
}

/// Paints the layers with 3x3 samples a pixel; edges come out smooth.
Pixels paint(const std::vector<Layer>& layers, int size) {
    Pixels out{size, size,
               std::vector<std::uint8_t>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4)};
    constexpr int n = 3;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Color sum(0.0f);  // premultiplied
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    const Vec2 p{
                        (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / static_cast<float>(n)) /
                                static_cast<float>(size) * 2.0f -
                            1.0f,
                        1.0f - (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / static_cast<float>(n)) /
                                   static_cast<float>(size) * 2.0f};
                    Color c(0.0f);
                    auto over = [&c](Color top) {
                        const Vec3 rgb = Vec3(top) * top.a + Vec3(c) * (1.0f - top.a);
                        c = Color(rgb, top.a + c.a * (1.0f - top.a));
                    };
                    for (const Layer& l : layers) {
                        const float d = l.shape(p);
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

/// The recipe of a name, from the game's sprites, the story's or the stage's pictures, with its table key.
const std::pair<const std::string, Recipe>* findRecipe(std::string_view name) {
    const std::string_view wanted = canonical(name);
    if (auto it = recipes().find(wanted); it != recipes().end()) return &*it;
    if (auto it = storyRecipes().find(wanted); it != storyRecipes().end()) return &*it;
    if (auto it = stageRecipes().find(wanted); it != stageRecipes().end()) return &*it;
    return nullptr;
}

}  // namespace

bool isDrawnSprite(std::string_view name) { return findRecipe(name) != nullptr; }

bool isSliced(std::string_view name) { return name == "panel" || name == "button" || name == "bar"; }

Pixels drawSprite(std::string_view name) {
    const auto* found = findRecipe(name);
    if (!found) found = findRecipe("square");
    // Painting takes a while; every renderer of the process shares the pictures.
    static std::mutex guard;
    static std::map<std::string, Pixels, std::less<>> painted;
    const std::lock_guard lock(guard);
    auto done = painted.find(found->first);
    if (done == painted.end())
        done = painted.emplace(found->first, paint(found->second(), pictureSize(found->first))).first;
    return done->second;
}

std::vector<std::string> drawnSpriteNames() {
    std::vector<std::string> names;
    for (const auto& [k, v] : recipes()) names.push_back(k);
    for (const auto& [k, v] : storyRecipes()) names.push_back(k);
    for (const auto& [k, v] : stageRecipes()) names.push_back(k);
    return names;
}

}  // namespace platform::frontend
