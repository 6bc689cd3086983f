// An Animator's pose table: its entries bend and stretch the sprite drawn on its object while
// their parameter is over the bar, and a table that cannot mean anything is refused at load.
#include <gtest/gtest.h>

#include "platform/view/Animator.hpp"
#include "platform/core/Errors.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"

using namespace platform::frontend;
using platform::Stage;

namespace {

constexpr int width = 640;
constexpr int height = 360;  // 30 pixels a world unit with the default view height of 12

const char* const box = R"({"objects": [
  {"name": "Box", "components": {
    "SpriteRenderer": {"sprite": "plain", "color": "#ffffff", "size": [2, 2]},
    "Animator": {"poses": [{"parameter": "isTall", "stretch": [0.5, 1.5]},
                           {"parameter": "tilt", "above": 0.25, "lean": 45}]}}}
]})";

// Anything well above the dark background is the box.
bool white(std::array<int, 4> p) { return p[0] > 90 && p[1] > 90 && p[2] > 90; }

/// The white run along the middle row and the middle column, in pixels.
struct Extent {
    int across = 0, up = 0;
};

Extent extentOf(Stage& s) {
    OffscreenTarget target(width, height);
    Renderer r(target.renderer(), Settings{}, s.engine.log);
    r.draw(s.engine, {}, 1.0f / 60.0f);
    const Picture p = target.read();
    Extent e;
    for (int x = 0; x < width; ++x) e.across += white(p.at(x, height / 2)) ? 1 : 0;
    for (int y = 0; y < height; ++y) e.up += white(p.at(width / 2, y)) ? 1 : 0;
    return e;
}

}  // namespace

TEST(PoseTable, EntriesStretchAndLeanTheSpriteWhileTheirParameterIsOverTheBar) {
    const struct {
        bool tall;
        float tilt;
        int across, up;
    } cases[] = {
        {false, 0.0f, 60, 60},  {true, 0.0f, 30, 90}, {false, 0.25f, 60, 60},  // not over the bar
        {false, 1.0f, 85, 85},   // a square turned 45 degrees: its diagonal, 60 x 1.41
        {false, 3.0f, 85, 85},   // a full lean at 1 and beyond
        {false, -1.0f, 85, 85},  // the parameter's size counts
    };
    for (const auto& c : cases) {
        Stage s(box);
        s.step();
        auto& a = s.get<platform::Animator>("/Box");
        a.setBool("isTall", c.tall);
        a.setFloat("tilt", c.tilt);
        const Extent e = extentOf(s);
        EXPECT_NEAR(e.across, c.across, 2) << c.tall << " " << c.tilt;
        EXPECT_NEAR(e.up, c.up, 2) << c.tall << " " << c.tilt;
    }
}

TEST(PoseTable, AHalfLeanTurnsHalfAsFarAndTurnsAdd) {
    // A half lean plus a half lean of a second entry: the whole 45 degrees.
    Stage s(R"({"objects": [{"name": "Box", "components": {
      "SpriteRenderer": {"sprite": "plain", "color": "#ffffff", "size": [2, 2]},
      "Animator": {"poses": [{"parameter": "a", "lean": 45}, {"parameter": "b", "lean": 45}]}}}]})");
    s.step();
    auto& a = s.get<platform::Animator>("/Box");
    a.setFloat("a", 0.5f);
    const Extent half = extentOf(s);
    // Turned 22.5 degrees: the middle row crosses 60 / cos(22.5) = 65 pixels.
    EXPECT_NEAR(half.across, 65, 2);
    a.setFloat("b", 0.5f);
    EXPECT_NEAR(extentOf(s).across, 85, 2);
}

TEST(PoseTable, ABobLiftsTheSpriteByAShareOfItsHeight) {
    // At t = 1 s a rate of pi/2 is at the top of its hop: a lift of half the sprite's height.
    Stage s(R"({"objects": [{"name": "Box", "components": {
      "SpriteRenderer": {"sprite": "plain", "color": "#ffffff", "size": [2, 2]},
      "Animator": {"poses": [{"parameter": "run", "bob": 0.5, "bobRate": 1.5707964}]}}}]})");
    s.step(50, 0.02);
    s.get<platform::Animator>("/Box").setBool("run", true);
    OffscreenTarget target(width, height);
    Renderer r(target.renderer(), Settings{}, s.engine.log);
    r.draw(s.engine, {}, 1.0f / 60.0f);
    const Picture p = target.read();
    int top = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        if (white(p.at(width / 2, y))) bottom = y, top = top < 0 ? y : top;
    // Lifted one unit, the two-unit box reaches from 60 pixels above the middle down to the middle.
    EXPECT_NEAR(top, height / 2 - 60, 2);
    EXPECT_NEAR(bottom, height / 2, 2);
}

TEST(PoseTable, ABadTableIsRefusedAtLoadNamingTheObjectAndTheEntry) {
    const struct {
        const char* poses;
        const char* expected;
    } cases[] = {
        {R"({"parameter": "x", "lean": 5})", "Animator.poses: expected a list of poses"},
        {R"([{"parameter": "x", "stretch": [1, 0]}])",
         "Animator.poses: entry 0: stretch: expected width and height factors above 0"},
        {R"([{"parameter": "x", "stretch": [1]}])", "Animator.poses: entry 0: stretch: expected"},
        {R"([{"parameter": "x", "lean": 5}, {"parameter": "", "lean": 5}])",
         "Animator.poses: entry 1: parameter: expected the name"},
        {R"([{"lean": 5}])",
         "Animator.poses: entry 0: parameter: expected the name of an animation parameter, got nothing"},
        {R"([{"parameter": "x", "bend": 3}])", "Animator.poses: entry 0: unknown key 'bend'"},
        {R"([{"parameter": "x"}])", "Animator.poses: entry 0: gives no bob, lean, stretch or wiggle"},
        {R"([{"parameter": "x", "bob": 0.1}])", "Animator.poses: entry 0: bob and bobRate: give both or neither"},
        {R"([{"parameter": "x", "wiggleRate": 3}])",
         "Animator.poses: entry 0: wiggle and wiggleRate: give both or neither"},
        {R"([{"parameter": "x", "lean": "far"}])", "Animator.poses: entry 0: lean: expected a number"},
        {R"([{"parameter": "x", "wiggle": 400, "wiggleRate": 1}])", "Animator.poses: entry 0: wiggle: 400"},
        {R"([{"parameter": "x", "above": -1, "lean": 1}])", "Animator.poses: entry 0: above: -1"},
        {R"([{"parameter": "x", "bob": 0.1, "bobRate": -2}])", "Animator.poses: entry 0: bobRate: -2"},
        {R"(["x"])", "Animator.poses: entry 0: expected {\"parameter\": name, ...}"},
    };
    for (const auto& c : cases) {
        const std::string text =
            std::string(R"({"objects": [{"name": "Runner", "components": {"Animator": {"poses": )") + c.poses + "}}}]}";
        try {
            Stage s(text);
            ADD_FAILURE() << "loaded: " << c.poses;
        } catch (const platform::ContentError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(std::string("scene 0: /Runner: ") + c.expected), std::string::npos) << what;
        }
    }
}
