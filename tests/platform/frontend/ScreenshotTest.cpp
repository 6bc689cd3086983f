// Facts in the pixels of scenes drawn offscreen: where sprites land, how turns and mirrors show,
// how far a bar is filled, which widget a finger hits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/view/Animator.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/view/Camera.hpp"
#include "platform/widgets/Image.hpp"
#include "platform/view/SpriteRenderer.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/widgets/TextLabel.hpp"
#include "platform/view/WorldText.hpp"
#include "platform/frontend/InputRecord.hpp"
#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"
#include "platform/frontend/Textures.hpp"

using namespace platform::frontend;
using platform::Stage;

namespace {

// With the default view height of 12 units this makes 30 pixels a unit, with the middle of the
// picture at (320, 180).
constexpr int width = 640;
constexpr int height = 360;

std::string sceneWith(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }

// The picture is kept with the view it was drawn through, so tests can turn world positions into
// pixels instead of writing pixel numbers down.
struct Drawn {
    Picture picture;
    View view;
};

// Each call makes a new target and renderer, so nothing carries over from an earlier draw. Tests
// about what lasts between frames, such as the shake or the text cache, hold one renderer of their
// own.
Drawn draw(Stage& s, const Overlay& overlay = {}) {
    OffscreenTarget target(width, height);
    Renderer r(target.renderer(), Settings{}, s.engine.log);
    r.draw(s.engine, overlay, 1.0f / 60.0f);
    return {target.read(), r.view()};
}

// Compares red, green and blue and ignores alpha. The slack is inclusive: at 6, a red of 249 still
// matches 255 and 248 does not.
bool near(std::array<int, 4> px, std::array<int, 3> rgb, int slack = 6) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(px[static_cast<std::size_t>(i)] - rgb[static_cast<std::size_t>(i)]) > slack) return false;
    return true;
}

// Projected positions are fractions, so they are rounded to the nearest pixel: 319.6 reads column
// 320.
std::array<int, 4> at(const Drawn& d, platform::Vec2 p) {
    return d.picture.at(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

}  // namespace

TEST(Screenshot, SpriteColourAtItsProjectedPosition) {
    Stage s(sceneWith(R"({"name": "Red", "position": [2, 1, 0],
                          "components": {"SpriteRenderer": {"sprite": "square", "color": "#ff0000"}}})"));
    s.step();
    const Drawn d = draw(s);
    const platform::Vec2 centre = d.view.toScreen({2, 1, 0});
    EXPECT_NEAR(centre.x, width / 2 + 2 * d.view.pixelsPerUnit, 0.01);
    // Minus, because screen rows grow downwards while world y grows upwards: one unit up is a
    // smaller row.
    EXPECT_NEAR(centre.y, height / 2 - 1 * d.view.pixelsPerUnit, 0.01);
    EXPECT_TRUE(near(at(d, centre), {255, 0, 0}));
    EXPECT_FALSE(near(at(d, d.view.toScreen({2, 2, 0})), {255, 0, 0}));  // a unit square ends half a unit out
}

TEST(Screenshot, UnknownSpriteNameIsATintedSquare) {
    Stage s(sceneWith(
        R"({"name": "Odd", "components": {"SpriteRenderer": {"sprite": "no-such-picture", "color": "#0000ff"}}})"));
    s.step();
    const Drawn d = draw(s);
    // The point is 0.57 from the centre, outside a circle of radius 0.5 but inside the unit
    // square.
    EXPECT_TRUE(near(at(d, d.view.toScreen({0.4f, 0.4f, 0})), {0, 0, 255}));  // square corners, not a circle's
}

struct FlipCase {
    const char* placement;
    platform::Vec2 tip;  // where the triangle's tip points on the screen plane
    // GoogleTest calls this to print the parameter, so a failing case shows its placement text
    // instead of raw bytes.
    friend void PrintTo(const FlipCase& c, std::ostream* os) { *os << c.placement; }
};

class ScreenshotFlips : public ::testing::TestWithParam<FlipCase> {};

TEST_P(ScreenshotFlips, TriangleTipShowsTheWholeTransform) {
    Stage s(sceneWith(std::string(R"({"name": "T", "position": [0, 0, 0], )") + GetParam().placement +
                      R"(, "components": {"SpriteRenderer": {"sprite": "triangle", "color": "#00ff00"}}})"));
    s.step();
    const Drawn d = draw(s);
    // The triangle is wide at its base and narrow at its tip: look beside the axis near each end.
    const platform::Vec2 tip = GetParam().tip;
    // The tip direction turned a quarter anticlockwise: (0, 1) gives (-1, 0).
    const platform::Vec2 side{-tip.y, tip.x};
    const auto sample = [&](platform::Vec2 p) { return near(at(d, d.view.toScreen({p, 0.0f})), {0, 255, 0}, 20); };
    // For a tip at (0, 1) this samples (-0.9, -1.1), in the wide base, and the next line (-0.9,
    // 1.1), beside the narrow tip. If the triangle pointed the other way, both answers would swap.
    EXPECT_TRUE(sample(-tip * 1.1f + side * 0.9f));
    EXPECT_FALSE(sample(tip * 1.1f + side * 0.9f));
}

// The mirror applies before the turn. With scale [3, -3] the tip goes from (0, 1) to (0, -1), and
// the 90 degree turn takes it to (1, 0); the other order would give (-1, 0). Mirroring x leaves
// the tip where it was, so the last case matches the plain turn.
INSTANTIATE_TEST_SUITE_P(Turns, ScreenshotFlips,
                         ::testing::Values(FlipCase{R"("scale": [3, 3, 1])", {0, 1}},
                                           FlipCase{R"("rotation": 180, "scale": [3, 3, 1])", {0, -1}},
                                           FlipCase{R"("rotation": [1, 0, 0, 0], "scale": [3, 3, 1])",
                                                    {0, -1}},  // 180 degrees about x
                                           FlipCase{R"("rotation": 90, "scale": [3, 3, 1])", {-1, 0}},
                                           FlipCase{R"("rotation": 90, "scale": [3, -3, 1])", {1, 0}},
                                           FlipCase{R"("rotation": 90, "scale": [-3, 3, 1])", {-1, 0}}));

TEST(Screenshot, LargerDepthIsDrawnBehindThenOrderDecides) {
    Stage s(sceneWith(R"({"name": "Far", "position": [0, 0, 5],
                          "components": {"SpriteRenderer": {"sprite": "square", "color": "#0000ff", "order": 9}}},
                         {"name": "Near", "position": [0, 0, 0],
                          "components": {"SpriteRenderer": {"sprite": "square", "color": "#ff0000"}}},
                         {"name": "Above", "position": [1, 0, 0],
                          "components": {"SpriteRenderer": {"sprite": "square", "color": "#00ff00", "order": 1}}},
                         {"name": "Below", "position": [1, 0, 0],
                          "components": {"SpriteRenderer": {"sprite": "square", "color": "#ffffff", "order": 0}}})"));
    s.step();
    const Drawn d = draw(s);
    // Far has order 9 and still loses to Near, so depth is compared first and order cannot
    // override it.
    EXPECT_TRUE(near(at(d, d.view.toScreen({0, 0, 0})), {255, 0, 0}));
    // Above and Below share a place and depth, so order decides: green wins although white is
    // listed later. The point at 1.2 is clear of Near, which ends at 0.5.
    EXPECT_TRUE(near(at(d, d.view.toScreen({1.2f, 0, 0})), {0, 255, 0}));
}

TEST(Screenshot, ImageFillLengthFollowsTheFillAmount) {
    Stage s(sceneWith(R"({"name": "Bar", "components": {"Image": {"color": "#00ff00", "anchor": [0.5, 0.5],
                          "size": [800, 60], "fillAmount": 0.25}}})"));
    s.step();
    const Drawn d = draw(s);
    const float scale = static_cast<float>(height) / referenceHeight;
    // The bar is 800 canvas units long and centred, so its left end is 400 scaled units from the
    // middle.
    const float left = width / 2 - 400 * scale;
    const int y = height / 2;
    int green = 0;
    for (int x = 0; x < width; ++x) green += near(d.picture.at(x, y), {0, 255, 0}) ? 1 : 0;
    EXPECT_NEAR(green, 800 * scale * 0.25f, 2.0f);
    // The count would be the same for a bar filled from the right or the middle; this pixel shows
    // that filling starts at the left end.
    EXPECT_TRUE(near(d.picture.at(static_cast<int>(left + 3), y), {0, 255, 0}));

    s.get<platform::Image>("/Bar").setFillAmount(0.75f);
    const Drawn more = draw(s);
    green = 0;
    for (int x = 0; x < width; ++x) green += near(more.picture.at(x, y), {0, 255, 0}) ? 1 : 0;
    EXPECT_NEAR(green, 800 * scale * 0.75f, 2.0f);
}

TEST(Screenshot, ButtonLooksPressedWhileHeldAndGreyWhenNotInteractable) {
    Stage s(sceneWith(R"({"name": "B", "components": {"Button": {"size": [300, 200]},
                          "Image": {"sprite": "square", "color": "#ff0000"}}})"));
    s.step();
    const platform::Vec2 centre{width / 2.0f, height / 2.0f};
    EXPECT_TRUE(near(at(draw(s), centre), {255, 0, 0}));
    Overlay held;
    held.pressedButtons.push_back(s.get<platform::Button>("/B").id());
    const auto pressed = at(draw(s, held), centre);
    // Red gets darker while green stays at zero, so the pressed look scales the button's own
    // colour and does not blend in a lighter one.
    EXPECT_LT(pressed[0], 200);
    EXPECT_EQ(pressed[1], 0);
    s.get<platform::Button>("/B").interactable = false;
    // The button is still in the held list here, so the disabled look must win over the pressed
    // one.
    const auto grey = at(draw(s, held), centre);
    EXPECT_NEAR(grey[0], grey[1], 8);  // grey, over the dark background
    EXPECT_NEAR(grey[1], grey[2], 8);
}

TEST(Screenshot, CameraShakeTriggerMovesTheViewForAShortWhile) {
    Stage s(sceneWith(R"({"name": "Camera", "components": {"Animator": {}, "Camera": {"shakeTrigger": "shack"}}})"));
    s.step();
    OffscreenTarget target(width, height);
    Renderer r(target.renderer(), Settings{}, s.engine.log);
    const auto& camera = s.get<platform::Camera>("/Camera");
    // This draw comes before the trigger is set, so the renderer has met the animator's starting
    // count and can tell a later trigger from it.
    r.draw(s.engine, {}, 1.0f / 60.0f);
    EXPECT_EQ(camera.shakeLeft(), 0.0f);  // the count the animator starts with is no shake
    s.get<platform::Animator>("/Camera").setTrigger("shack");
    s.step();
    r.draw(s.engine, {}, 1.0f / 60.0f);
    EXPECT_NE(r.view().centre, platform::Vec2(0.0f));
    // Starts at one frame because the draw above already used up that much of the shake. The one
    // second limit ends the loop if the shake never does.
    float seconds = 1.0f / 60.0f;
    while (camera.shakeLeft() > 0.0f && seconds < 1.0f) {
        s.step();
        r.draw(s.engine, {}, 1.0f / 60.0f);
        seconds += 1.0f / 60.0f;
    }
    // 0.3 seconds is 18 frames of 1/60; the slack is a little more than one frame.
    EXPECT_NEAR(seconds, 0.3f, 0.02f);
    s.step();
    r.draw(s.engine, {}, 1.0f / 60.0f);
    // Exact equality: once the shake is over no leftover offset may remain in the view.
    EXPECT_EQ(r.view().centre, platform::Vec2(0.0f));
}

TEST(Screenshot, ViewCentresOnTheObjectCarryingTheCamera) {
    Stage s(sceneWith(R"({"name": "Hero", "position": [5, -3, 0],
                          "components": {"SpriteRenderer": {"sprite": "square", "color": "#ff00ff"}}},
                         {"name": "Effect"},
                         {"name": "Camera", "position": [0, 0, -10],
                          "components": {"cam": {"target": "/Hero", "objectEffact": ["/Effect"]}, "Camera": {}}})"));
    s.step();
    const Drawn d = draw(s);
    // The camera object starts at x and y of zero and its target stands at (5, -3). One step has
    // to bring the view all the way there.
    EXPECT_EQ(d.view.centre, platform::Vec2(5, -3));
    EXPECT_TRUE(near(d.picture.at(width / 2, height / 2), {255, 0, 255}));
}

TEST(Screenshot, UnchangedTextIsNotRenderedAgain) {
    Stage s(sceneWith(R"({"name": "Money", "components": {"TextLabel": {"text": "120", "fontSize": 60}}},
                         {"name": "Hit", "position": [1, 1, 0], "components": {"WorldText": {"text": "7", "color": "#ffff00"}}})"));
    s.step();
    OffscreenTarget target(width, height);
    Renderer r(target.renderer(), Settings{}, s.engine.log);
    for (int i = 0; i < 5; ++i) r.draw(s.engine, {}, 1.0f / 60.0f);
    // Two texts drawn five times cost two renders, not ten.
    EXPECT_EQ(r.text().renders(), 2);
    s.get<platform::TextLabel>("/Money").text = "121";
    r.draw(s.engine, {}, 1.0f / 60.0f);
    // Only the changed label is rendered again; the world text still uses its earlier picture.
    EXPECT_EQ(r.text().renders(), 3);
    // The label is drawn: some light pixels around the screen's centre.
    const Picture p = target.read();
    int light = 0;
    for (int y = height / 2 - 20; y < height / 2 + 20; ++y)
        for (int x = width / 2 - 40; x < width / 2 + 40; ++x) light += p.at(x, y)[0] > 200 ? 1 : 0;
    EXPECT_GT(light, 20);
}

TEST(Screenshot, TheExecutableWritesTheLastFrameAsAPng) {
    TemporaryFolder content, data;
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(content.path()) / "scenes");
    std::ofstream(fs::path(content.path()) / "build.json") << R"({"scenes": ["scenes/a.json", "scenes/b.json"]})";
    std::ofstream(fs::path(content.path()) / "scenes" / "a.json") << R"({"objects": []})";
    // Only the second scene has anything in it, so the red centre below also proves that --scene
    // counts from zero and was obeyed.
    std::ofstream(fs::path(content.path()) / "scenes" / "b.json") << sceneWith(
        R"({"name": "Red", "scale": [4, 4, 1], "components": {"SpriteRenderer": {"sprite": "square", "color": "#ff0000"}}})");
    const std::string png = data.path() + "/shot.png";
    const std::string cmd = std::string(ARCWOOD_EXE) + " --screenshot " + png +
                            " --scene 1 --frames 3 --size 320x180 --content " + content.path() + " --data-dir " +
                            data.path() + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const Picture p = loadPng(png);
    EXPECT_EQ(p.width, 320);
    EXPECT_EQ(p.height, 180);
    // At 180 rows a unit is 15 pixels, so the four-unit square spans columns 130 to 190 around the
    // centre, and (10, 10) is background.
    EXPECT_TRUE(near(p.at(160, 90), {255, 0, 0}));
    EXPECT_FALSE(near(p.at(10, 10), {255, 0, 0}));
}
