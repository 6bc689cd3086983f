// Top-down steering: speed from base, record and advert bonus; a turn only on diagonal input;
// forces scaled by the fixed step.
#include <gtest/gtest.h>

#include <cmath>

#include "control/controler.hpp"
#include "platform/testing/Stage.hpp"

using arcwood::controler;

namespace {

// Sets the input axes, steps a hero and reads back its speed, velocity and rotation. Within a
// frame the fixed step pushes the hero first, and the tick then works out moveSpeed anew, so a
// changed speed reaches the force one frame later. The advert bonus is a static shared by all
// controlers, while the base speed and the record come from the scene.
constexpr double frame = 0.02;  // one fixed step per frame

// A hero of mass 1 without drag, so one step's velocity is force x step.
std::string heroScene(const std::string& controlerFields) {
    // The fields are spliced in after a comma, so they must be at least one JSON member and have
    // no trailing comma. With gravity off and rotation frozen in the physics, motion comes from
    // the steering force and turns from the controler.
    return R"({"settings": {"gravity": [0, 0]}, "objects": [
      {"name": "Stats", "tag": "heroStats", "components": {"heroStats": {"speed": 2}}},
      {"name": "Hero", "tag": "Player", "components": {
        "RigidBody": {"gravityScale": 0, "freezeRotation": true},
        "Collider": {"shape": "circle", "radius": 0.4},
        "controler": {"hs": "/Stats", )" +
           controlerFields + R"(}}}
    ]})";
}

// The configured moveSpeed of 50 differs on purpose from the sum of base 3 and record 2, so a test
// can tell whether the tick has replaced it.
struct Steered {
    explicit Steered(const std::string& fields = R"("basicSpeed": 3, "moveSpeed": 50)") : stage(heroScene(fields)) {
        stage.useTemporaryDataFolder();
    }
    platform::Object& hero() { return stage.object("/Hero"); }
    platform::Vec2 velocity() { return stage.get<platform::RigidBody>("/Hero").velocity(); }
    platform::Stage stage;
};

}  // namespace

TEST(Controler, MoveSpeedIsBasePlusRecordPlusAdvertBonusFromTheFirstTick) {
    Steered s;
    controler::adsSpeed = 200.0f;
    s.stage.step(1, frame);
    // 3 from the base, 2 from the record and 200 from the bonus.
    EXPECT_EQ(s.stage.get<controler>("/Hero").moveSpeed, 205.0f);
}

TEST(Controler, OnlyDiagonalInputTurnsTheHero) {
    struct Case {
        float h, v;
        bool turns;
        float angle;
    };
    // Angles count counter-clockwise from up, so input to the upper right gives -45 and to the
    // upper left 45.
    for (const Case c : {Case{0.7f, 0.7f, true, -45.0f}, Case{-0.7f, 0.7f, true, 45.0f}, Case{1.0f, 0.0f, false, 0.0f},
                         Case{0.0f, -1.0f, false, 0.0f}, Case{0.0f, 0.0f, false, 0.0f}}) {
        Steered s;
        s.stage.engine.input.setAxis(platform::Axis::Horizontal, c.h);
        s.stage.engine.input.setAxis(platform::Axis::Vertical, c.v);
        s.stage.step(2, frame);
        const platform::Quat r = s.hero().rotation();
        EXPECT_NEAR(platform::zAngleDegrees(r), c.angle, 1e-5) << c.h << ", " << c.v;
        const platform::Vec3 up = s.hero().up();
        if (c.turns) {
            // The hero's up is the input scaled to length 1: 0.7 divided by the root of 0.98 is
            // about 0.707.
            EXPECT_NEAR(up.x, c.h / std::sqrt(2.0f * 0.49f), 1e-3);
            EXPECT_NEAR(up.y, c.v / std::sqrt(2.0f * 0.49f), 1e-3);
        } else {
            // The comparison is exact because input on one axis, or none, must leave the starting
            // rotation untouched.
            EXPECT_EQ(r, platform::identityRotation()) << c.h << ", " << c.v;
        }
        // Pushed along the input either way.
        EXPECT_EQ(s.velocity().x > 0.0f, c.h > 0.0f);
        EXPECT_EQ(s.velocity().x < 0.0f, c.h < 0.0f);
        EXPECT_EQ(s.velocity().y > 0.0f, c.v > 0.0f);
        EXPECT_EQ(s.velocity().y < 0.0f, c.v < 0.0f);
    }
}

TEST(Controler, TheFacingSurvivesTimeWithoutDiagonalInput) {
    Steered s;
    s.stage.engine.input.setAxis(platform::Axis::Horizontal, 0.7f);
    s.stage.engine.input.setAxis(platform::Axis::Vertical, 0.7f);
    s.stage.step(1, frame);
    s.stage.engine.input.setAxis(platform::Axis::Vertical, 0.0f);
    // Horizontal input alone still pushes the hero, but it must not turn it from -45 to face
    // right.
    s.stage.step(10, frame);
    EXPECT_NEAR(platform::zAngleDegrees(s.hero().rotation()), -45.0f, 1e-5);
    s.stage.engine.input.setAxis(platform::Axis::Horizontal, 0.0f);
    s.stage.step(10, frame);
    EXPECT_NEAR(platform::zAngleDegrees(s.hero().rotation()), -45.0f, 1e-5);
}

TEST(Controler, ForceIsAxisTimesSpeedTimesTheFixedStep) {
    // The first step runs before the first tick, with the configured speed; later steps use 205.
    Steered s;
    controler::adsSpeed = 200.0f;
    s.stage.engine.input.setAxis(platform::Axis::Horizontal, 1.0f);
    s.stage.step(1, frame);
    const float step = 0.02f;
    // The step counts twice, once in the force and once when the force becomes velocity: 50 times
    // 0.02 is a force of 1, which adds 0.02 to the velocity.
    EXPECT_NEAR(s.velocity().x, 1.0f * 50.0f * step * step, 1e-6);
    EXPECT_EQ(s.velocity().y, 0.0f);
    s.stage.step(1, frame);
    // Velocity adds up without drag: 0.02 from the first step and 0.082 from the second make
    // 0.102.
    EXPECT_NEAR(s.velocity().x, (50.0f + 205.0f) * step * step, 1e-6);
    EXPECT_GT(s.hero().position().x, 0.0f);
}

TEST(Controler, ARecordUpgradeActsFromTheNextTick) {
    Steered s;
    s.stage.step(1, frame);
    s.stage.get<arcwood::heroStats>("/Stats").speed = 7;
    // Writing the record does not touch moveSpeed, which stays at 3 + 2 until the tick makes it 3
    // + 7. This needs adsSpeed to be 0 here, so the 200 set in other tests must not carry over.
    EXPECT_EQ(s.stage.get<controler>("/Hero").moveSpeed, 5.0f);
    s.stage.step(1, frame);
    EXPECT_EQ(s.stage.get<controler>("/Hero").moveSpeed, 10.0f);
}
