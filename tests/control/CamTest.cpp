// The camera over the hero at its own depth, the mirrored poison effect, and follow.
#include <gtest/gtest.h>

#include "control/cam.hpp"
#include "platform/testing/Stage.hpp"

using arcwood::cam;

namespace {

// Steps small JSON scenes and checks after each frame where the camera and the marker stand, and
// whether the poison object is shown. The poison tests write the static cam::boolEffact directly,
// and the camera's tick carries it over to the object. Since the flag belongs to the class and not
// to one camera, it can be set before a camera exists or is active.
constexpr double frame = 0.02;

std::string camScene(float targetDepth, bool camActive = true) {
    return R"({"settings": {"gravity": [0, 0]}, "objects": [
      {"name": "Hero", "position": [3, -4, )" +
           std::to_string(targetDepth) + R"(]},
      {"name": "Poison", "active": false},
      {"name": "Camera", "active": )" +
           (camActive ? std::string("true") : std::string("false")) + R"(,
       "position": [0, 0, -10], "components": {"cam": {"target": "/Hero", "objectEffact": ["/Poison"]}}},
      {"name": "Marker", "position": [0, 0, 2], "components": {"follow": {"target": "/Hero"}}}
    ]})";
}

}  // namespace

TEST(Cam, KeepsOverTheTargetAtItsOwnDepth) {
    // The camera is at depth -10, so -20 puts the hero on its other side. No depth of the hero may
    // reach the camera's or the marker's z.
    for (const float depth : {0.0f, 5.0f, -20.0f}) {
        platform::Stage s(camScene(depth));
        s.step(1, frame);
        EXPECT_EQ(s.object("/Camera").position(), platform::Vec3(3.0f, -4.0f, -10.0f)) << "target depth " << depth;
        EXPECT_EQ(s.object("/Marker").position(), platform::Vec3(3.0f, -4.0f, 2.0f)) << "target depth " << depth;
        // The hero's depth moves too, so a follower that added the target's change in depth would
        // fail here.
        s.object("/Hero").setPosition(platform::Vec3(-1.0f, 8.0f, depth + 1.0f));
        s.step(1, frame);
        EXPECT_EQ(s.object("/Camera").position(), platform::Vec3(-1.0f, 8.0f, -10.0f));
        EXPECT_EQ(s.object("/Marker").position(), platform::Vec3(-1.0f, 8.0f, 2.0f));
    }
}

TEST(Cam, MirrorsThePoisonFlagOncePerFrame) {
    platform::Stage s(camScene(0.0f));
    s.step(1, frame);
    EXPECT_FALSE(s.object("/Poison").activeSelf());
    cam::boolEffact[0] = true;
    s.step(1, frame);
    EXPECT_TRUE(s.object("/Poison").activeSelf());
    cam::boolEffact[0] = false;
    s.step(1, frame);
    EXPECT_FALSE(s.object("/Poison").activeSelf());
    EXPECT_EQ(cam::boolEffact.size(), 1);
}

TEST(Cam, TheFlagExistsBeforeAnyCameraAndSurvivesASceneChange) {
    // A scene without a camera, then the arena with one.
    platform::Stage s(R"({"objects": [{"name": "Hub"}]})", "{}", {camScene(0.0f)});
    // The entry has to exist without a camera, because index 0 is written here before one has
    // loaded.
    ASSERT_EQ(cam::boolEffact.size(), 1);
    EXPECT_FALSE(cam::boolEffact[0]);
    cam::boolEffact[0] = true;
    s.step(1, frame);
    // Scene 1 is the extra scene given to the Stage. The next step loads it and the one after
    // gives its camera the first tick, hence two separate steps.
    s.engine.requestSceneLoad(1);
    s.step(1, frame);
    EXPECT_FALSE(s.object("/Poison").activeSelf()) << "no camera has ticked yet";
    s.step(1, frame);
    EXPECT_TRUE(s.object("/Poison").activeSelf());
    EXPECT_TRUE(cam::boolEffact[0]) << "the camera only reads the flag";
}

TEST(Cam, ACameraActivatedLaterShowsAFlagSetBeforeIt) {
    platform::Stage s(camScene(0.0f, false));
    cam::boolEffact[0] = true;
    s.step(3, frame);
    EXPECT_FALSE(s.object("/Poison").activeSelf());
    s.object("/Camera").setActive(true);
    // The camera reads the flag's present value rather than waiting for a change, so one frame
    // after activation is enough.
    s.step(1, frame);
    EXPECT_TRUE(s.object("/Poison").activeSelf());
}
