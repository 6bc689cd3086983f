// Numbers Box2D cannot take, handed to physics by a behaviour or a script step: the call fails
// with one logged error, the body keeps its last good state and the game goes on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/physics/RigidBody.hpp"
#include "platform/testing/Stage.hpp"

using platform::RigidBody;
using platform::Stage;
using platform::Vec2;
using platform::Vec3;

namespace {

const float infinity = std::numeric_limits<float>::infinity();
// NaN compares false with everything, itself included, so a plain range test written as "too small
// or too large" lets it through; it needs rows of its own.
const float notANumber = std::numeric_limits<float>::quiet_NaN();

// Gravity is off both for the world and for the ball, so the ball moves only as a test tells it
// to. Wall has no RigidBody and serves as the static collider. Both lie at y = 2, so a horizontal
// line from the ball meets the wall.
const char* const ballScene = R"({"settings": {"gravity": [0, 0]}, "objects": [
    {"name": "Ball", "position": [1, 2, 0],
     "components": {"RigidBody": {"gravityScale": 0}, "Collider": {"shape": "circle", "radius": 0.5}}},
    {"name": "Wall", "position": [5, 2, 0], "components": {"Collider": {"shape": "box"}}}]})";

struct Row {
    const char* what;
    std::function<void(Stage&)> hand;
    const char* expected;
};

// Collects error lines only, from the start of the engine's log, so messages of other levels do
// not upset the counts.
std::vector<std::string> errors(const platform::Engine& e) {
    std::vector<std::string> out;
    for (const auto& line : e.log.lines())
        if (line.level == platform::Log::Level::Error) out.push_back(line.text);
    return out;
}

}  // namespace

TEST(PhysicsGuard, EachRefusedValueFailsItsCallWithOneErrorAndTheBodyStaysFinite) {
    const Row rows[] = {
        {"NaN velocity", [](Stage& s) { s.get<RigidBody>("/Ball").setVelocity(Vec2(notANumber, 0)); },
         "refused the velocity (nan, 0)"},
        {"infinite velocity", [](Stage& s) { s.get<RigidBody>("/Ball").setVelocity(Vec2(0, infinity)); },
         "refused the velocity (0, inf)"},
        {"absurd velocity", [](Stage& s) { s.get<RigidBody>("/Ball").setVelocity(Vec2(1e30f, 0)); },
         "refused the velocity (1e+30, 0)"},
        {"infinite force", [](Stage& s) { s.get<RigidBody>("/Ball").addForce(Vec2(infinity, 0)); },
         "refused the force (inf, 0)"},
        {"forces adding up",
         [](Stage& s) {
             // Twenty forces of 9e8 add up to 1.8e10 before the next step. The row expects one
             // error for the lot, not one per call.
             for (int i = 0; i < 20; ++i) s.get<RigidBody>("/Ball").addForce(Vec2(9e8f, 0));
         },
         "refused the force"},
        {"NaN position", [](Stage& s) { s.object("/Ball").setPosition(Vec3(notANumber, 0, 0)); },
         "physics on '/Ball' refused the position"},
        {"far position", [](Stage& s) { s.object("/Ball").setPosition(Vec3(1e30f, 0, 0)); },
         "physics on '/Ball' refused the position (1e+30, 0)"},
        {"far static collider", [](Stage& s) { s.object("/Wall").setPosition(Vec3(0, -1e20f, 0)); },
         "physics on '/Wall' refused the position"},
        {"NaN rotation", [](Stage& s) { s.object("/Ball").setRotation(platform::Quat(notANumber, 0, 0, notANumber)); },
         "refused the angle"},
        {"huge scale",
         [](Stage& s) {
             // The scale is changed while the ball is out of physics, so the collider comes back
             // with the new size. The radius becomes 0.5 * 1e30 = 5e29, the number in the expected
             // message.
             s.object("/Ball").setActive(false);
             s.object("/Ball").setLocalScale(Vec3(1e30f));
             s.object("/Ball").setActive(true);
         },
         "refused the collider's size (5e+29, 0)"},
        {"time scale 1e39", [](Stage& s) { s.engine.time.timeScale = infinity; }, "The time scale inf was refused"},
        {"negative time scale", [](Stage& s) { s.engine.time.timeScale = -2.0f; },
         "The time scale -2.000000 was refused"},
    };
    for (const Row& row : rows) {
        // A fresh stage per row keeps errors and damaged state from carrying over, which the count
        // of exactly one depends on.
        Stage s(ballScene);
        // Gives the body a good state in motion before the bad value arrives, so there is
        // something to keep.
        s.get<RigidBody>("/Ball").setVelocity(Vec2(1, 0));
        s.step(2);
        row.hand(s);
        // Thirty steps also catch an error that is logged again on every step.
        s.step(30);
        const auto logged = errors(s.engine);
        // Must be an ASSERT, since the next line reads logged[0]. It ends the whole test, so later
        // rows do not run after a wrong count.
        ASSERT_EQ(logged.size(), 1u) << row.what << (logged.empty() ? "" : ": " + logged.back());
        EXPECT_NE(logged[0].find(row.expected), std::string::npos) << row.what << ": " << logged[0];
        for (const char* path : {"/Ball", "/Wall"}) {
            const Vec3 p = s.object(path).position();
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << row.what << ": " << path;
            // 1e30 is finite, so the check above would accept it; the bound catches a far position
            // that got through.
            EXPECT_LT(std::fabs(p.x), 1e6f) << row.what << ": " << path;
        }
        EXPECT_TRUE(std::isfinite(s.get<RigidBody>("/Ball").velocity().x)) << row.what;
        // The time scale has to stay within 0 to 100 in every row, also after infinity or -2 was
        // assigned to it directly.
        EXPECT_GE(s.engine.time.timeScale, 0.0f) << row.what;
        EXPECT_LE(s.engine.time.timeScale, 100.0f) << row.what;
    }
}

TEST(PhysicsGuard, AGoodValueAfterARefusedOneStillReachesTheBody) {
    Stage s(ballScene);
    s.step();
    auto& ball = s.get<RigidBody>("/Ball");
    ball.setVelocity(Vec2(notANumber, notANumber));
    ball.setVelocity(Vec2(3, 0));
    s.step(30);  // half a second
    // The ball starts at x = 1 and moves 3 * 0.5 = 1.5, ending near 2.5. The tolerance of 0.1
    // allows for about two steps of 0.05.
    EXPECT_NEAR(s.object("/Ball").position().x, 2.5f, 0.1f);
    EXPECT_EQ(errors(s.engine).size(), 1u);
}

// A line of sight asked between points Box2D cannot cast between (the same point, a length that
// rounds to nothing, a NaN) blocks nothing instead of stopping the game on Box2D's assertion.
TEST(PhysicsGuard, ALineOfSightBetweenPointsBox2DCannotCastBlocksNothing) {
    Stage s(ballScene);
    s.step();
    auto& physics = s.engine.physics();
    // This line must be blocked first; otherwise the false results below could come from a wall
    // that is never hit.
    EXPECT_TRUE(physics.isBlocked(Vec2(1, 2), Vec2(8, 2), {})) << "the wall lies between";
    EXPECT_FALSE(physics.isBlocked(Vec2(5, 2), Vec2(5, 2), {}));
    // Floats near 5 lie about 5e-7 apart, so 5 + 1e-30 rounds back to 5 and the two points are the
    // same.
    EXPECT_FALSE(physics.isBlocked(Vec2(5, 2), Vec2(5 + 1e-30f, 2), {}));
    EXPECT_FALSE(physics.isBlocked(Vec2(notANumber, 2), Vec2(8, 2), {}));
    EXPECT_FALSE(physics.isBlocked(Vec2(1, 2), Vec2(infinity, 2), {}));
}
