// Pictures registered by name, as the game gives them to the front end at start-up, drawn by the
// renderer: a registered picture draws, a name given again takes its new picture even after it was
// drawn, a bad picture is refused, and a name nobody registered draws as the plain square.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"
#include "platform/frontend/Sprites.hpp"
#include "platform/testing/Stage.hpp"

using namespace platform::frontend;
using platform::Stage;
using platform::Vec2;

namespace {

constexpr int width = 640;
constexpr int height = 360;

struct Drawn {
    Picture picture;
    View view;
    std::array<int, 4> at(Vec2 world) const {
        const Vec2 p = view.toScreen({world, 0.0f});
        return picture.at(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }
};

/// A 4 by 4 unit sprite of this name at the origin, tinted pure green, drawn by a new renderer.
Drawn drawSpriteNamed(const std::string& name) {
    Stage s(R"({"objects": [{"name": "Thing", "components": {"SpriteRenderer": {"sprite": ")" + name +
            R"(", "color": "#00ff00", "size": [4, 4]}}}]})");
    s.step();
    OffscreenTarget target(width, height);
    Renderer r(target.renderer(), Settings{}, s.engine.log);
    r.draw(s.engine, {}, 1.0f / 60.0f);
    return {target.read(), r.view()};
}

bool green(std::array<int, 4> px) { return px[0] < 40 && px[1] > 200 && px[2] < 40; }

/// White on one side of the picture's middle (x < 0 for the left), nothing on the other.
DrawnPicture half(const std::string& name, float side) {
    return {name, [side] {
                return std::vector<shapes::Layer>{
                    shapes::plain(shapes::box({side * 0.5f, 0.0f}, {0.5f, 1.0f}, 0.0f), shapes::tone(1.0f))};
            }};
}

}  // namespace

TEST(PictureRegistry, APictureRegisteredByNameDrawsInItsTint) {
    registerPicture(half("test-left-half", -1.0f));
    EXPECT_TRUE(isDrawnSprite("test-left-half"));
    const Drawn d = drawSpriteNamed("test-left-half");
    EXPECT_TRUE(green(d.at({-1.0f, 0.0f})));
    EXPECT_FALSE(green(d.at({1.0f, 0.0f})));
}

TEST(PictureRegistry, ANameRegisteredAgainDrawsItsNewPictureEvenAfterTheOldWasDrawn) {
    registerPicture(half("test-turning-half", -1.0f));
    ASSERT_TRUE(green(drawSpriteNamed("test-turning-half").at({-1.0f, 0.0f})));
    registerPicture(half("test-turning-half", 1.0f));
    const Drawn d = drawSpriteNamed("test-turning-half");
    EXPECT_FALSE(green(d.at({-1.0f, 0.0f})));
    EXPECT_TRUE(green(d.at({1.0f, 0.0f})));
}

TEST(PictureRegistry, ABadPictureIsRefusedByNameAndTheOldOneStays) {
    registerPicture(half("test-kept-half", -1.0f));
    const DrawnPicture bad[] = {{"test-kept-half", {}},
                                {"test-kept-half", half("", 1.0f).layers, 0},
                                {"test-kept-half", half("", 1.0f).layers, 5000}};
    for (const DrawnPicture& picture : bad) {
        try {
            registerPicture(picture);
            ADD_FAILURE() << "size " << picture.size << " was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("\"test-kept-half\""), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(registerPicture(half("", -1.0f)), std::invalid_argument);
    const Drawn d = drawSpriteNamed("test-kept-half");
    EXPECT_TRUE(green(d.at({-1.0f, 0.0f})));
    EXPECT_FALSE(green(d.at({1.0f, 0.0f})));
}

TEST(PictureRegistry, ANameNobodyRegisteredDrawsAsThePlainSquare) {
    EXPECT_FALSE(isDrawnSprite("test-never-registered"));
    const Drawn unknown = drawSpriteNamed("test-never-registered");
    const Drawn square = drawSpriteNamed("square");
    ASSERT_TRUE(green(square.at({1.7f, 1.7f})));  // the square's corner, which a round picture leaves out
    EXPECT_EQ(unknown.picture.rgba, square.picture.rgba);
}
