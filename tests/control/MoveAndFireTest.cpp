// The side-view controller: fire lockout, jumping only when vertically still, the animation
// parameters, the running speed and the facing by mirrored scale.
#include <gtest/gtest.h>

#include "control/moveAndFire.hpp"
#include "platform/testing/Stage.hpp"

using arcwood::moveAndFire;

namespace {

constexpr double frame = 0.02;  // one fixed step per frame

// The fields are pasted after a comma as the last entries of the controller, so they must not be
// empty or end with a comma. The hero is scaled by 2, which makes the mirrored scale and the gun's
// scaled offset visible.
std::string sideScene(const std::string& fields) {
    return R"({"settings": {"gravity": [0, 0]},
      "templates": {"Shot": {"components": {"RigidBody": {"gravityScale": 0}}}},
      "objects": [
        {"name": "Hero", "scale": [2, 2, 1], "components": {
          "RigidBody": {"gravityScale": 0, "freezeRotation": true},
          "Animator": {},
          "moveAndFire": {"gun": "/Hero/Gun", "bullet": "Shot", )" +
           fields + R"(}},
         "children": [{"name": "Gun", "position": [0.5, 0, 0], "rotation": 90}]}
      ]})";
}

// Wraps one stage with shortcuts to the hero's parts. Input set through axis() or press() is seen
// by the controller in the next step, so tests set it first and then step.
struct SideView {
    explicit SideView(const std::string& fields = R"("startWaitTime": 1, "moveSpeed": 4)") : stage(sideScene(fields)) {}
    moveAndFire& hero() { return stage.get<moveAndFire>("/Hero"); }
    platform::RigidBody& body() { return stage.get<platform::RigidBody>("/Hero"); }
    const platform::Animator& anim() { return stage.get<platform::Animator>("/Hero"); }
    int shots() const {
        int n = 0;
        // The comparison adds 0 or 1 for each root. The id is used without a null check, so each
        // listed root has to resolve.
        for (platform::SlotId id : stage.engine.roots()) n += stage.engine.resolveObject(id)->name == "Shot";
        return n;
    }
    void axis(float h) { stage.engine.input.setAxis(platform::Axis::Horizontal, h); }
    void press(platform::VirtualButton b) { stage.engine.input.pressButton(b); }
    platform::Stage stage;
};

}  // namespace

TEST(MoveAndFire, FiringEveryFrameIsLockedToAboutOneShotPerPeriod) {
    // The counts are ranges because 0.02 has no exact binary form, so a wait may end one frame
    // earlier or later than on paper.
    struct Case {
        const char* waitTime;
        int frames;
        int fewest, most;
    };
    // 250 frames are 5 s, so a wait of 1 s allows shots at about 0, 1, 2, 3 and 4 s, and perhaps
    // one more at the end. With no wait, each of the ten presses must fire.
    for (const Case c : {Case{"1", 250, 5, 6}, Case{"0", 10, 10, 10}, Case{"0.5", 100, 4, 5}}) {
        SideView s(std::string(R"("moveSpeed": 4, "startWaitTime": )") + c.waitTime);
        for (int i = 0; i < c.frames; ++i) {
            s.press(platform::VirtualButton::Fire1);
            s.stage.step(1, frame);
        }
        EXPECT_GE(s.shots(), c.fewest) << "startWaitTime " << c.waitTime;
        EXPECT_LE(s.shots(), c.most) << "startWaitTime " << c.waitTime;
    }
}

TEST(MoveAndFire, AShotLeavesTheGunAlongItsUpDirection) {
    SideView s;
    s.stage.step(1, frame);
    s.press(platform::VirtualButton::Fire1);
    s.stage.step(1, frame);
    ASSERT_EQ(s.shots(), 1);
    platform::Object* shot = nullptr;
    for (platform::SlotId id : s.stage.engine.roots())
        if (s.stage.engine.resolveObject(id)->name == "Shot") shot = s.stage.engine.resolveObject(id);
    // The gun's local x of 0.5 times the hero's scale of 2 gives 1.0.
    EXPECT_NEAR(shot->position().x, 1.0f, 1e-5) << "at the gun, scaled with the hero";
    EXPECT_NEAR(platform::zAngleDegrees(shot->rotation()), 90.0f, 1e-4);
    // The gun's up direction is -x after its 90-degree turn; the force acts in the next step.
    EXPECT_NEAR(shot->get<platform::RigidBody>().pendingForce().x, -500.0f, 1e-3);
    // The force is still pending after the frame that fired, since that frame's physics step had
    // already run. This step turns it into -500 * 0.02 = -10 units per second.
    s.stage.step(1, frame);
    const platform::Vec2 v = shot->get<platform::RigidBody>().velocity();
    EXPECT_NEAR(v.x, -500.0f * 0.02f, 1e-3);
    EXPECT_NEAR(v.y, 0.0f, 1e-3);
}

TEST(MoveAndFire, JumpAddsForceOnlyAtExactlyZeroVerticalVelocity) {
    struct Case {
        float vy;
        bool forced;
    };
    // One millionth in either direction is already refused, which pins the check to exact equality
    // with zero and rules out a tolerance.
    for (const Case c : {Case{0.0f, true}, Case{-3.0f, false}, Case{1e-6f, false}, Case{-1e-6f, false}}) {
        SideView s;
        s.stage.step(1, frame);
        // With gravity off, the physics step leaves this velocity alone, so the controller reads
        // exactly the value set here.
        s.body().setVelocity(platform::Vec2(0.0f, c.vy));
        s.press(platform::VirtualButton::Jump);
        s.stage.step(1, frame);
        EXPECT_EQ(s.body().pendingForce(), c.forced ? platform::Vec2(0.0f, 700.0f) : platform::Vec2(0.0f))
            << "vy " << c.vy;
        // The flag follows the same test as the force: any vertical motion counts as being in a
        // jump, falling included.
        EXPECT_EQ(s.hero().jump, !c.forced) << "vy " << c.vy;
    }
}

TEST(MoveAndFire, JumpingInTheAirShowsIsJumpInTheSameFrame) {
    SideView s;
    s.stage.step(1, frame);
    s.body().setVelocity(platform::Vec2(0.0f, -3.0f));
    s.press(platform::VirtualButton::Jump);
    s.stage.step(1, frame);
    EXPECT_TRUE(s.hero().jump);
    EXPECT_TRUE(s.anim().getBool("isJump"));
}

TEST(MoveAndFire, AStandingJumpShowsIsJumpOneFrameAfterTheRiseIsSeen) {
    SideView s;
    s.stage.step(1, frame);
    s.press(platform::VirtualButton::Jump);
    s.stage.step(1, frame);
    EXPECT_FALSE(s.hero().jump) << "the force acts in the next step";
    // The force from the frame before now acts, so the controller sees the rise and sets its flag,
    // but the animation parameter has not caught up and follows one frame later.
    s.stage.step(1, frame);
    EXPECT_GT(s.body().velocity().y, 0.0f);
    EXPECT_TRUE(s.hero().jump);
    EXPECT_FALSE(s.anim().getBool("isJump"));
    s.stage.step(1, frame);
    EXPECT_TRUE(s.anim().getBool("isJump"));
    // Landing: the first frame at exactly zero vertical velocity clears it.
    s.body().setVelocity(platform::Vec2(0.0f, 0.0f));
    s.stage.step(1, frame);
    EXPECT_FALSE(s.hero().jump);
}

TEST(MoveAndFire, RunsAtTheConfiguredSpeedUnlessTheSharedSpeedIsSet) {
    struct Case {
        float shared;
        float expectedVx;
    };
    // The running speed is the input times the speed in use: -0.5 * 4 = -2 from the configured
    // field while the shared one is zero, and -0.5 * 3 = -1.5 once it is set.
    for (const Case c : {Case{0.0f, -2.0f}, Case{3.0f, -1.5f}}) {
        SideView s;
        moveAndFire::speed = c.shared;
        s.axis(-0.5f);
        s.stage.step(2, frame);
        EXPECT_FLOAT_EQ(s.body().velocity().x, c.expectedVx) << "speed " << c.shared;
        // The parameter takes the size of the input without its sign, and neither speed changes
        // it.
        EXPECT_FLOAT_EQ(s.anim().getFloat("Speed"), 0.5f);
    }
}

TEST(MoveAndFire, FacesTheLastNonZeroInputByMirroringTheScale) {
    SideView s;
    s.stage.step(1, frame);
    EXPECT_EQ(s.stage.object("/Hero").localScale(), platform::Vec3(2.0f, 2.0f, 1.0f));
    s.axis(-0.5f);
    s.stage.step(1, frame);
    EXPECT_EQ(s.stage.object("/Hero").localScale(), platform::Vec3(-2.0f, 2.0f, 1.0f));
    s.axis(0.0f);
    // The controller writes its own remembered scale again every frame, so a scale set from
    // outside is overwritten. With zero input it keeps the last facing, hence -2 and not 2.
    s.stage.object("/Hero").setLocalScale(platform::Vec3(5.0f));  // does not last
    s.stage.step(3, frame);
    EXPECT_EQ(s.stage.object("/Hero").localScale(), platform::Vec3(-2.0f, 2.0f, 1.0f));
    EXPECT_EQ(s.anim().getFloat("Speed"), 0.0f);
    s.axis(0.25f);
    s.stage.step(1, frame);
    EXPECT_EQ(s.stage.object("/Hero").localScale(), platform::Vec3(2.0f, 2.0f, 1.0f));
}
