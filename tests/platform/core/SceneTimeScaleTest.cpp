// A scene's "timeScale" setting: set when the scene loads, kept when the scene has none.
#include <gtest/gtest.h>

#include "platform/core/Errors.hpp"
#include "platform/testing/Stage.hpp"

// Scene 0 is the Stage's first argument and has no settings, so the paused scale survives its
// load; scenes 1 and 2 each bring their own value.
TEST(SceneTimeScale, ASceneWithTheSettingSetsItAndOneWithoutKeepsIt) {
    platform::Stage s(
        R"({"objects": []})", "{}",
        {R"({"settings": {"timeScale": 1}, "objects": []})", R"({"settings": {"timeScale": 0.5}, "objects": []})"});
    s.engine.time.timeScale = 0.0f;  // left by a pause menu
    s.engine.loadSceneNow(0);
    EXPECT_EQ(s.engine.time.timeScale, 0.0f);
    s.engine.loadSceneNow(1);
    EXPECT_EQ(s.engine.time.timeScale, 1.0f);
    s.engine.loadSceneNow(2);
    EXPECT_EQ(s.engine.time.timeScale, 0.5f);
}

// The values are spliced in as raw JSON: one too low, one too high and one of the wrong type. The
// Stage itself is built without complaint; the refusal comes on loading the scene, before the old
// one is cleared.
TEST(SceneTimeScale, ABadValueIsRefusedAndTheOldSceneAndScaleStay) {
    for (const char* value : {"-1", "101", "\"fast\""}) {
        platform::Stage s(R"({"objects": [{"name": "Old"}]})", "{}",
                          {std::string(R"({"settings": {"timeScale": )") + value + R"(}, "objects": []})"});
        s.engine.time.timeScale = 0.2f;
        EXPECT_THROW(s.engine.loadSceneNow(1), platform::ContentError) << value;
        EXPECT_EQ(s.engine.time.timeScale, 0.2f) << value;
        EXPECT_NE(s.engine.findByPath("/Old"), nullptr) << value;
    }
}
