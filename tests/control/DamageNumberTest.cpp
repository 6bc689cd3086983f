// A floating damage number removes itself one second of scaled time after it begins.
#include <gtest/gtest.h>

#include "control/deletDamageNum.hpp"
#include "platform/testing/Stage.hpp"

namespace {

// The text is a child of the number, so the first test can check that removing the number takes
// its descendants along.
const char* const templates = R"({"DamageNumber": {"components": {"deletDamageNum": {}},
  "children": [{"name": "Text", "components": {"WorldText": {"text": "12"}}}]}})";

}  // namespace

TEST(DeletDamageNum, NumberIsRemovedOneSecondAfterItIsSpawned) {
    platform::Stage s(R"({"objects": []})", templates);
    // Three frames pass before the spawn, so the one-second wait has to count from the spawn and
    // not from the start of the scene.
    s.step(3, 0.125);
    s.engine.spawn(s.engine.content()->findTemplate("DamageNumber"), {2.0f, 1.0f, 0.0f}, platform::identityRotation());
    s.step(7, 0.125);  // 0.875 s
    ASSERT_NE(s.engine.findByPath("/DamageNumber/Text"), nullptr);
    s.step(1, 0.125);  // 1 s
    EXPECT_EQ(s.engine.findByPath("/DamageNumber"), nullptr);
    EXPECT_EQ(s.engine.objectCount(), 0) << "its text goes with it";
}

TEST(DeletDamageNum, WaitIsInScaledTime) {
    platform::Stage s(R"({"objects": []})", templates);
    s.engine.spawn(s.engine.content()->findTemplate("DamageNumber"), {0.0f, 0.0f, 0.0f}, platform::identityRotation());
    s.engine.time.timeScale = 0.5f;
    // At half scale a 0.125 s frame adds 0.0625 s, so fifteen frames fall one short of the sixteen
    // that make exactly 1 s.
    s.step(15, 0.125);  // 0.9375 s of scaled time
    EXPECT_NE(s.engine.findByPath("/DamageNumber"), nullptr);
    s.step(1, 0.125);
    EXPECT_EQ(s.engine.findByPath("/DamageNumber"), nullptr);
}
