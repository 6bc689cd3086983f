// The view as the Camera holds it: placed by the behaviours that move the camera in the frame
// loop, sized by its height, thrown by its shake, which dies down even in a paused game.
#include <gtest/gtest.h>

#include <cmath>

#include "control/Shake.hpp"
#include "platform/view/Camera.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"

using namespace platform::frontend;
using platform::Stage;
using platform::Vec2;

namespace {

constexpr int width = 640;
constexpr int height = 360;

// A magenta hero, a camera over it with `mover` ("cam" or "follow") and the given Camera fields,
// and the shake that hits and poison ask for.
std::string scene(const std::string& mover, const std::string& cameraFields) {
    const std::string moverFields =
        mover == "cam" ? R"({"target": "/Hero", "objectEffact": ["/Effect"]})" : R"({"target": "/Hero"})";
    return R"({"settings": {"gravity": [0, 0]}, "objects": [
      {"name": "Hero", "position": [5, -3, 0], "components": {"SpriteRenderer": {"sprite": "square", "color": "#ff00ff"}}},
      {"name": "Effect"},
      {"name": "Camera", "position": [0, 0, -10],
       "components": {")" +
           mover + R"(": )" + moverFields + R"(, "Animator": {}, "Camera": )" + cameraFields + R"(}},
      {"name": "ScreenShack", "tag": "screenShack", "components": {"Shake": {"cameraAnime": "/Camera"}}}
    ]})";
}

struct Rig {
    Stage stage;
    OffscreenTarget target{width, height};
    Renderer renderer{target.renderer(), Settings{}, stage.engine.log};
    explicit Rig(const std::string& text) : stage(text) {}
    Picture frame(double dt = 1.0 / 60.0) {
        stage.step(1, dt);
        renderer.draw(stage.engine, {}, 1.0f / 60.0f);
        return target.read();
    }
    const platform::Camera& camera() const { return stage.get<platform::Camera>("/Camera"); }
};

bool magenta(std::array<int, 4> p) { return p[0] > 200 && p[1] < 60 && p[2] > 200; }

}  // namespace

TEST(CameraView, TheBehavioursPlaceTheViewThroughTheCamera) {
    for (const char* mover : {"cam", "follow"}) {
        Rig r(scene(mover, "{}"));
        Picture p = r.frame();
        EXPECT_EQ(r.camera().at(), Vec2(5, -3)) << mover;
        EXPECT_EQ(r.renderer.view().centre, Vec2(5, -3)) << mover;
        EXPECT_TRUE(magenta(p.at(width / 2, height / 2))) << mover;
        r.stage.object("/Hero").setPosition({-2, 4, 0});
        p = r.frame();
        EXPECT_EQ(r.renderer.view().centre, Vec2(-2, 4)) << mover;
        EXPECT_TRUE(magenta(p.at(width / 2, height / 2))) << mover;
    }
}

TEST(CameraView, AnUndrivenCameraKeepsWhereItBeganAndItsHeightSetsTheZoom) {
    const struct {
        const char* fields;
        float unitsHigh;
    } cases[] = {{"{}", Settings{}.viewHeight}, {R"({"height": 6})", 6.0f}, {R"({"height": 24})", 24.0f}};
    for (const auto& c : cases) {
        Rig r(std::string(R"({"objects": [{"name": "Camera", "position": [1, 2, -10], "components": {"Camera": )") +
              c.fields + "}}]}");
        r.frame();
        r.stage.object("/Camera").setPosition({7, 7, -10});  // nothing places the view
        r.frame();
        EXPECT_EQ(r.renderer.view().centre, Vec2(1, 2)) << c.fields;
        EXPECT_FLOAT_EQ(r.renderer.view().pixelsPerUnit, height / c.unitsHigh) << c.fields;
        EXPECT_TRUE(r.renderer.hasCamera());
    }
    // Without a Camera the world is seen about its origin.
    Rig none(R"({"objects": [{"name": "Plain", "position": [4, 4, 0]}]})");
    none.frame();
    EXPECT_FALSE(none.renderer.hasCamera());
    EXPECT_EQ(none.renderer.view().centre, Vec2(0.0f));
}

TEST(CameraView, ShakeThrowsTheViewAndDiesDownOnUnscaledTimeEvenWhenPaused) {
    const struct {
        float timeScale;
        double frame;
        float seconds;  // how long the view shakes
    } cases[] = {{1.0f, 1.0 / 60.0, 0.3f},
                 {0.0f, 1.0 / 60.0, 0.3f},
                 {1.0f, 1.0 / 30.0, 0.3f},
                 // A stalled frame counts as a third of a second: the shake is over at once.
                 {1.0f, 5.0, 1.0f / 3.0f}};
    for (const auto& c : cases) {
        Rig r(scene("cam", R"({"shakeTrigger": "shack"})"));
        r.frame();
        r.stage.engine.time.timeScale = c.timeScale;
        r.stage.get<arcwood::Shake>("/ScreenShack").CamShake();
        float shaken = 0.0f, farthest = 0.0f;
        for (int f = 0; f < 100; ++f) {
            r.frame(c.frame);
            const Vec2 off = r.renderer.view().centre - Vec2(5, -3);
            if (off == Vec2(0.0f)) break;
            EXPECT_NEAR(off.x, r.camera().shakeOffset().x, 1e-5f);
            EXPECT_NEAR(off.y, r.camera().shakeOffset().y, 1e-5f);
            farthest = std::max(farthest, std::hypot(off.x, off.y));
            shaken += static_cast<float>(std::min(c.frame, 1.0 / 3.0));
        }
        // To within the frame that runs the shake out.
        EXPECT_NEAR(shaken, c.seconds, std::min(c.frame, 0.05) + 1e-3) << c.timeScale << " " << c.frame;
        EXPECT_GT(farthest, 0.05f) << c.timeScale << " " << c.frame;
        EXPECT_LE(farthest, 0.22f * std::sqrt(2.0f) + 1e-4f);
        EXPECT_EQ(r.camera().shakeLeft(), 0.0f);
    }
}

TEST(CameraView, ACameraWithoutTheShakeTriggerStandsStill) {
    Rig r(scene("cam", "{}"));
    r.frame();
    r.stage.get<arcwood::Shake>("/ScreenShack").CamShake();
    for (int f = 0; f < 5; ++f) {
        r.frame();
        EXPECT_EQ(r.renderer.view().centre, Vec2(5, -3));
    }
}
