// The aim assist turns the gun toward the nearest enemy in front of the hero, in range and not
// behind a wall; otherwise, or with the setting off, the gun keeps the hero's facing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "control/aimAssist.hpp"
#include "platform/testing/Stage.hpp"

using platform::Stage;
using platform::Vec2;

namespace {

// The hero at the origin facing up (+y); its gun 0.6 in front. Enemies are trigger circles
// carrying a behaviour of one of the assist's kinds; `walls` are solid boxes 4 wide, 0.5 deep.
std::string aimScene(const std::string& enemies, const std::string& walls = "") {
    return R"({"settings": {"gravity": [0, 0]},
      "objects": [
        {"name": "Hero", "components": {"RigidBody": {"gravityScale": 0}, "Collider": {"shape": "circle", "radius": 0.4}},
         "children": [{"name": "Gun", "position": [0, 0.6, 0],
           "components": {"aimAssist": {"hero": "/Hero", "range": 9, "cone": 150, "enemyKinds": ["enamyHit"]}}}]})" +
           enemies + walls + "]}";
}

std::string enemy(const std::string& name, float x, float y) {
    return R"(, {"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(, 0], "components": {"RigidBody": {"bodyType": "kinematic"},
              "Collider": {"shape": "circle", "radius": 0.4, "isTrigger": true},
              "enamyHit": {"enamyHealth": 10, "gun": "/)" +
           name + R"("}}})";
}

std::string wall(float x, float y) {
    return R"(, {"name": "Wall", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(, 0], "components": {"RigidBody": {"bodyType": "static"}, "Collider": {"shape": "box", "size": [4, 0.5]}}})";
}

float gunAngleDegrees(Stage& s) {
    const platform::Vec3 up = s.object("/Hero/Gun").up();
    return glm::degrees(std::atan2(-up.x, up.y));
}

}  // namespace

struct AimCase {
    const char* what;
    std::string enemies;
    std::string walls;
    float expectedDegrees;  // the gun's turn from the hero's facing, counter-clockwise
    friend void PrintTo(const AimCase& c, std::ostream* os) { *os << c.what; }
};

class AimAssistCases : public ::testing::TestWithParam<AimCase> {};

TEST_P(AimAssistCases, TheGunTurnsTowardTheRightEnemy) {
    Stage s(aimScene(GetParam().enemies, GetParam().walls));
    s.step(3);
    EXPECT_NEAR(gunAngleDegrees(s), GetParam().expectedDegrees, 0.5f);
    if (GetParam().expectedDegrees != 0.0f) {
        // The gun stays at its distance from the hero, on the line to the enemy.
        EXPECT_NEAR(glm::length(Vec2(s.object("/Hero/Gun").position())), 0.6f, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Each, AimAssistCases,
    ::testing::Values(AimCase{"an enemy to the right-front", enemy("E", 4, 4), "", -45.0f},
                      AimCase{"ahead and to the right, inside the cone", enemy("E", 5, 3), "", -59.036f},
                      AimCase{"straight to the side, outside the cone", enemy("E", 5, 0), "", 0.0f},
                      AimCase{"the nearer of two", enemy("Far", -6, 6) + enemy("Near", 3, 3), "", -45.0f},
                      AimCase{"behind the hero: keeps the facing", enemy("E", 0, -4), "", 0.0f},
                      AimCase{"out of range", enemy("E", 0, 12), "", 0.0f},
                      AimCase{"behind a wall", enemy("E", 3, 5), wall(1.5f, 2.5f), 0.0f},
                      AimCase{"the wall hides the nearer one", enemy("Hidden", 3, 5) + enemy("Seen", -5, 5),
                              wall(1.5f, 2.5f), 45.0f}));

TEST(AimAssist, OffInTheSettingsTheGunKeepsTheFacing) {
    Stage s(aimScene(enemy("E", 4, 4)));
    arcwood::aimAssist::on = false;
    s.step(3);
    EXPECT_NEAR(gunAngleDegrees(s), 0.0f, 1e-3f);
    EXPECT_NEAR(s.object("/Hero/Gun").position().y, 0.6f, 1e-4f);
    arcwood::aimAssist::on = true;
    s.step();
    EXPECT_NEAR(gunAngleDegrees(s), -45.0f, 0.5f);
}

TEST(AimAssist, TheGunComesBackWhenTheEnemyIsGone) {
    Stage s(aimScene(enemy("E", 4, 4)));
    s.step(3);
    s.engine.destroy(s.object("/E"));
    s.step(2);
    EXPECT_NEAR(gunAngleDegrees(s), 0.0f, 1e-3f);
    EXPECT_NEAR(s.object("/Hero/Gun").position().x, 0.0f, 1e-4f);
}
