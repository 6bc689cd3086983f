// The transform operations the behaviours lean on: the up-direction setter, the look rotation,
// the flip about the local x axis, and the shared movement step.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Recorder.hpp"
#include "platform/testing/Stage.hpp"

using platform::Quat;
using platform::Vec3;

namespace {
void expectNear(Vec3 a, Vec3 b, float tol = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(Transform, SetUpTurnsByTheShortestArc) {
    platform::Stage s(R"({"objects": [{"name": "A", "rotation": 30}]})");
    auto& a = s.object("/A");
    struct Case {
        Vec3 v;
        float angle;
    };
    for (const Case c :
         {Case{{1, 0, 0}, -90.0f}, Case{{0, 3, 0}, 0.0f}, Case{{-1, 1, 0}, 45.0f}, Case{{0, -2, 0}, 180.0f}}) {
        a.setUp(c.v);
        expectNear(a.up(), glm::normalize(c.v));
        EXPECT_NEAR(std::fabs(platform::zAngleDegrees(a.rotation())), std::fabs(c.angle), 1e-4f)
            << c.v.x << "," << c.v.y;
    }
    // Straight down is a half turn about the depth axis, not about some other axis.
    a.setUp({0, -1, 0});
    expectNear(a.rotation() * Vec3(1, 0, 0), Vec3(-1, 0, 0));
    const Quat before = a.rotation();
    a.setUp({0, 0, 0});
    EXPECT_EQ(a.rotation(), before);
}

TEST(Transform, LookRotationFromADiagonalKeepsTheDepthAxis) {
    const float h = 0.7f, v = 0.7f;
    const Quat q = platform::lookRotation({h, v, 4000.0f}, {0, 0, -1});
    const Vec3 up = q * Vec3(0, 1, 0);
    const Vec3 right = q * Vec3(1, 0, 0);
    expectNear(glm::normalize(Vec3(up.x, up.y, 0)), glm::normalize(Vec3(h, v, 0)));
    expectNear(glm::normalize(Vec3(right.x, right.y, 0)), glm::normalize(Vec3(v, -h, 0)));
    EXPECT_NEAR(platform::zAngleDegrees(q), -45.0f, 1e-4f);
    const Vec3 forward = q * Vec3(0, 0, 1);
    EXPECT_LT(std::acos(forward.z) * 180.0f / 3.14159265f, 0.03f);
}

TEST(Transform, HalfTurnAboutLocalXMirrorsTheUpDirection) {
    platform::Stage s(R"({"objects": [{"name": "A", "rotation": 90}]})");
    auto& a = s.object("/A");
    a.rotateAboutLocalAxis({1, 0, 0}, 180.0f);
    expectNear(a.up(), Vec3(1, 0, 0));  // was (-1, 0, 0)
    a.rotateAboutLocalAxis({1, 0, 0}, 180.0f);
    expectNear(a.up(), Vec3(-1, 0, 0));
}

TEST(Transform, StepTowardLandsMovesAndFlees) {
    struct Case {
        Vec3 from, to;
        float step;
        Vec3 expected;
    };
    const Case cases[] = {
        {{0, 0, 5}, {3, 4, 9}, 1.0f, {0.6f, 0.8f, 0}},     // one unit along the line, depth 0
        {{0, 0, 0}, {0.03f, 0, 0}, 0.04f, {0.03f, 0, 0}},  // within reach: lands on the target
        {{1, 1, 0}, {1, 1, 0}, -2.0f, {1, 1, 0}},          // distance 0: stays, even when fleeing
        {{0, 0, 0}, {1, 0, 0}, -0.5f, {-0.5f, 0, 0}},      // a negative step moves away
        {{0, 0, 0}, {3, 4, 0}, 0.0f, {0, 0, 0}},           // speed 0: no move
    };
    for (const Case& c : cases) expectNear(platform::stepToward(c.from, c.to, c.step), c.expected);
}

TEST(Transform, WorldPlacementsFollowEveryChangeUpTheChain) {
    platform::Stage s(R"({"objects": [{"name": "P", "position": [1, 0, 0], "children": [
        {"name": "C", "position": [0, 2, 0], "children": [{"name": "G", "position": [3, 0, 0]}]}]},
        {"name": "Q", "position": [0, 10, 0]}]})");
    auto& p = s.object("/P");
    auto& c = s.object("/P/C");
    auto& g = s.object("/P/C/G");
    expectNear(g.position(), Vec3(4, 2, 0));
    // Moving and turning the top object moves everything below, however often it changes.
    p.setPosition(Vec3(5, 0, 0));
    p.setLocalRotation(platform::rotationAboutZ(90.0f));
    expectNear(c.position(), Vec3(3, 0, 0));
    expectNear(g.position(), Vec3(3, 3, 0));
    EXPECT_NEAR(platform::zAngleDegrees(g.rotation()), 90.0f, 1e-4f);
    p.setLocalScale(Vec3(2, 2, 1));
    expectNear(g.position(), Vec3(1, 6, 0));
    // A middle object's own change moves its child; a new parent brings its own chain.
    c.setLocalPosition(Vec3(0, 0, 0));
    expectNear(g.position(), Vec3(5, 6, 0));
    g.setParent(s.object("/Q").ref(), false);
    expectNear(g.position(), Vec3(3, 10, 0));
    EXPECT_NEAR(platform::zAngleDegrees(g.rotation()), 0.0f, 1e-4f);
}

TEST(Transform, ABodyUnderAMovedParentIsCarriedAlongEveryTime) {
    platform::Stage s(R"({"settings": {"gravity": [0, 0]}, "objects": [
        {"name": "T", "position": [8, 0, 0], "components": {"Collider": {"shape": "circle", "radius": 0.4, "isTrigger": true},
                                                            "Recorder": {"label": "t"}}},
        {"name": "P", "children": [{"name": "B", "position": [1, 0, 0], "components": {
            "RigidBody": {"gravityScale": 0}, "Collider": {"shape": "circle", "radius": 0.4}}}]}]})");
    auto& p = s.object("/P");
    const auto& trigger = s.get<testing_support::Recorder>("/T");
    s.step(1, 0.02);
    for (float x : {3.0f, 5.0f, 7.0f}) {
        // Two moves of the parent between steps; the body in the physics world follows the last.
        p.setPosition(Vec3(x - 1.0f, 0, 0));
        p.setPosition(Vec3(x, 0, 0));
        s.step(1, 0.02);
        expectNear(s.object("/P/B").position(), Vec3(x + 1.0f, 0, 0));
        EXPECT_EQ(trigger.contactsBegun, x == 7.0f ? 1 : 0) << x;
    }
}
