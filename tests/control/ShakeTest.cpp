// The camera shake: one trigger per request, nothing else.
#include <gtest/gtest.h>

#include "control/Shake.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/testing/Stage.hpp"

// Clicks a button wired to the shake behaviour on two separate frames and expects two "shack"
// triggers on the camera's animator, after none at the start. The count is read right after the
// second click with no frame in between, so the trigger has to fire within the click. The lookup
// by tag must give the same component as the lookup by path.
TEST(Shake, EachRequestFiresTheShackTriggerOnce) {
    platform::Stage s(R"({"objects": [
      {"name": "Camera", "components": {"Animator": {}}},
      {"name": "ScreenShack", "tag": "screenShack", "components": {"Shake": {"cameraAnime": "/Camera"}}},
      {"name": "Hit", "components": {"Button": {"onClick": [
        {"object": "/ScreenShack", "behaviour": "Shake", "operation": "CamShake"}]}}}
    ]})");
    s.step(1, 0.02);
    const platform::Animator& a = s.get<platform::Animator>("/Camera");
    EXPECT_EQ(a.triggerCount("shack"), 0);
    s.get<platform::Button>("/Hit").click();
    s.step(1, 0.02);  // a button takes one click a frame
    s.get<platform::Button>("/Hit").click();
    EXPECT_EQ(a.triggerCount("shack"), 2);
    EXPECT_EQ(s.engine.findWithTag("screenShack")->find<arcwood::Shake>(), &s.get<arcwood::Shake>("/ScreenShack"));
}
