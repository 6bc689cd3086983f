// A camera riding with a body that physics moves: drawn between steps, the world slides past at
// an even pace although 60 frames a second meet 50 steps a second; keys for the side view.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/RigidBody.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/frontend/Controls.hpp"
#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"

using namespace platform::frontend;

namespace {

// A runner at 6 units a second, a camera over it, and a red post standing still.
std::string scene(bool smooth) {
    return std::string(R"({"settings": {"gravity": [0, 0], "fixedDeltaTime": 0.02}, "objects": [
      {"name": "Runner", "components": {"RigidBody": {"gravityScale": 0}, "Collider": {"isTrigger": true},
                                        "SpriteRenderer": {"sprite": "square", "color": "#0000ff", "size": [0.5, 0.5]}}},
      {"name": "Camera", "position": [0, 0, -10], "components": {"follow": {"target": "/Runner"})") +
           (smooth ? R"(, "Camera": {"rideWith": "/Runner", "betweenSteps": true})"
                   : R"(, "cam": {"target": "/Runner", "objectEffact": ["/Camera/Fx"]}, "Camera": {})") +
           R"(}, "children": [{"name": "Fx", "active": false}]},
      {"name": "Post", "position": [1, 0, 0], "components": {"SpriteRenderer": {"sprite": "square", "color": "#ff0000", "size": [0.3, 3]}}}
    ]})";
}

/// The post's left edge on the middle row, in pixels.
int postX(const Picture& p) {
    for (int x = 0; x < p.width; ++x) {
        const auto c = p.at(x, p.height / 2);
        if (c[0] > 200 && c[1] < 60 && c[2] < 60) return x;
    }
    return -1;
}

/// The steps the post makes on screen over 24 frames of 1/60 s.
std::vector<int> postSteps(bool smooth) {
    platform::Stage s(scene(smooth));
    s.step();
    s.get<platform::RigidBody>("/Runner").setVelocity({-6.0f, 0.0f});
    OffscreenTarget target(640, 360);
    Renderer r(target.renderer(), Settings{}, s.engine.log);
    std::vector<int> steps;
    int last = -1;
    for (int f = 0; f < 24; ++f) {
        s.step();
        r.draw(s.engine, {}, 1.0f / 60.0f);
        const int x = postX(target.read());
        if (last >= 0) steps.push_back(x - last);
        last = x;
    }
    return steps;
}

}  // namespace

TEST(SmoothCamera, TheWorldSlidesAtAnEvenPaceBetweenPhysicsSteps) {
    // 6 units a second at 30 pixels a unit: 3 pixels a frame.
    for (int step : postSteps(true)) EXPECT_NEAR(step, 3, 1) << ::testing::PrintToString(postSteps(true));
    // Without drawing between steps, some frames see no step at all and the world stands still.
    const std::vector<int> plain = postSteps(false);
    EXPECT_NE(std::find(plain.begin(), plain.end(), 0), plain.end()) << ::testing::PrintToString(plain);
}

TEST(SmoothCamera, SpaceAndUpJumpAndJFires) {
    platform::Stage s(R"({"objects": [{"name": "Canvas"}]})");
    s.step();
    OffscreenTarget target(320, 180);
    Renderer r(target.renderer(), Settings{}, s.engine.log);
    Controls c{Settings{}};
    for (const char* key : {"space", "up"}) {
        c.key(key, true, s.engine, r);
        c.key(key, false, s.engine, r);
        EXPECT_TRUE(c.takeFrame(0.016, s.engine, r).jump) << key;
    }
    c.key("j", true, s.engine, r);
    EXPECT_TRUE(c.takeFrame(0.016, s.engine, r).fire1);
}
