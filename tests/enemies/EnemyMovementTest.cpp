// Chasing, fleeing, the one-shot, the snake's fire, patrolling, facing and the "Left" flips.
#include <gtest/gtest.h>

#include "EnemyStage.hpp"
#include "enemies/enamySnik.hpp"
#include "enemies/enamyfollow.hpp"
#include "enemies/patroling.hpp"
#include "enemies/respwon.hpp"
#include "platform/physics/RigidBody.hpp"

using enemy_testing::EnemyStage;
using enemy_testing::frame;
using platform::Vec3;

namespace {

// Two JSON members without surrounding braces, so mover can splice them in ahead of the component
// under test. The collider is a trigger, so overlaps are reported without pushing the mover, and
// the positions the tests measure come from its behaviours.
const char* const body =
    R"("RigidBody": {"gravityScale": 0}, "Collider": {"shape": "circle", "radius": 0.3, "isTrigger": true})";

// Both arguments are raw JSON text: position is an array such as "[3, 4, 0]", and components must
// hold at least one member because a comma is written before it. The three children exist so that
// component fields can refer to them by path, as in "/Mover/Gun".
std::string mover(const std::string& position, const std::string& components) {
    return R"({"name": "Mover", "position": )" + position + R"(, "components": {)" + body + ", " + components +
           R"(}, "children": [{"name": "Gun"}, {"name": "Aim"}, {"name": "Face"}]})";
}

std::string chaser(const std::string& position) {
    return mover(position, R"("enamyfollow": {"gun": "/Mover/Gun", "aim": "/Mover/Aim"})");
}

// The oneShot flag becomes the gunObject field and distance becomes runingDistens. std::to_string
// writes 3 as "3.000000", which is still a valid JSON number.
std::string runner(const std::string& position, float distance, bool oneShot) {
    return mover(position, R"("enamyRun": {"player": "/Hero", "moveSpeed": 5, "faceing": "/Mover/Face",
        "aim": "/Mover/Aim", "runingDistens": )" +
                               std::to_string(distance) + R"(, "gun": "/Mover/Gun",
        "bullet": "bullet", "bulletSpeed": 50, "gunObject": )" +
                               (oneShot ? "true" : "false") + "}");
}

// The running distance of 0 and the distant default hero keep this snake in place, so tests built
// on it see firing and flipping without flight. The argument sets the component's own switch for
// firing.
std::string snake(bool one) {
    return mover("[0, 0, 0]", R"("Animator": {}, "enamySnik": {"hs": "/Stats", "enamyHealthAmount": 100,
        "gun": "/Mover/Gun", "player": "/Hero", "faceing": "/Mover/Face", "aim": "/Mover/Aim", "runingDistens": 0,
        "bullet": "bullet", "bulletSpeed": 30, "damageNum": "number", "monsterType": 4, "one": )" +
                                  std::string(one ? "true" : "false") + "}");
}

// Parked at (50, -50), clear of a mover at the origin and of the default hero at (100, 100). The
// flip test drags it over the mover and back to cause an enter and a leave.
const char* const leftArea = R"({"name": "Left", "tag": "Left", "position": [50, -50, 0],
    "components": {"Collider": {"shape": "box", "size": [2, 2], "isTrigger": true}}})";

platform::Vec3 up(const EnemyStage& s, const std::string& path) { return s.object(path).up(); }

// Compares each axis within 1e-5, because steps such as 10 - 0.04 are not exact in floating point.
// The label names the check that failed.
void expectNear(Vec3 got, Vec3 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-5) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5) << what;
    EXPECT_NEAR(got.z, want.z, 1e-5) << what;
}

}  // namespace

// The last case starts at z 3 and ends at z 0 with a full 0.04 step along y, so the chase is
// measured in the plane and depth takes nothing from the step.
TEST(EnemyMovement, ChaserStepsAtTheSharedSpeed) {
    struct Case {
        float speed;
        Vec3 start;
        Vec3 after;
    };
    // 50 frames per second: speed 2 is 0.04 per frame, and 0.03 away is within one step.
    for (const Case c : {Case{0, {10, 0, 0}, {10, 0, 0}}, Case{2, {10, 0, 0}, {9.96f, 0, 0}},
                         Case{2, {0.03f, 0, 0}, {0, 0, 0}}, Case{2, {0, 10, 3}, {0, 9.96f, 0}}}) {
        EnemyStage s(chaser("[0, 0, 0]"), "[0, 0, 0]");
        s.object("/Mover").setPosition(c.start);
        // The speed is a static member shared by the whole class, not a field in the scene JSON,
        // so each case sets it in code before stepping.
        arcwood::enamyfollow::moveSpeed = c.speed;
        s.step(1, frame);
        expectNear(s.object("/Mover").position(), c.after, "chaser");
        // The gun points at the hero whether the chaser moves or not.
        if (c.after != Vec3(0)) expectNear(up(s, "/Mover/Gun"), -glm::normalize(Vec3(c.after.x, c.after.y, 0)), "gun");
    }
}

// The start is 0.03 away and the step is 0.04, so the move has to stop at the hero instead of
// passing to -0.01. The comparison is exact on purpose. The stored movement is zero after the same
// frame, which means the offset is taken after the move; taken before, it would be -0.03.
TEST(EnemyMovement, ChaserLandsExactlyOnTheHero) {
    EnemyStage s(chaser("[0.03, 0, 0]"), "[0, 0, 0]");
    arcwood::enamyfollow::moveSpeed = 2;
    s.step(1, frame);
    EXPECT_EQ(s.object("/Mover").position(), Vec3(0, 0, 0));
    EXPECT_EQ(s.field("/Mover", "enamyfollow", "movement"), platform::Json::parse("[0.0, 0.0]"));
}

// Starting exactly 3 units away leaves the runner still, so the distance limit itself counts as
// outside. Starting on top of the hero gives a zero offset with no direction to flee in, and the
// position must stay at the origin instead of becoming NaN.
TEST(EnemyMovement, RunnerFleesOnlyWhileTheHeroIsNear) {
    struct Case {
        Vec3 start;
        Vec3 after;
    };
    // moveSpeed 5 and a fixed step of 0.02: 0.1 per step straight away from the hero at the origin.
    for (const Case c : {Case{{2, 0, 0}, {2.1f, 0, 0}}, Case{{3, 0, 0}, {3, 0, 0}}, Case{{0, 0, 0}, {0, 0, 0}},
                         Case{{0, -1, 0}, {0, -1.1f, 0}}}) {
        EnemyStage s(runner("[0, 0, 0]", 3, false), "[0, 0, 0]");
        s.object("/Mover").setPosition(c.start);
        s.step(1, frame);
        expectNear(s.object("/Mover").position(), c.after, "runner");
    }
}

// The runner stands 5 units away with a running distance of 1, so it turns without fleeing. The
// stored movement is hero minus runner, (0 - 3, 0 - 4), and dividing by its length 5 gives the
// facing (-0.6, -0.8).
TEST(EnemyMovement, RunnerFacesTheHeroEveryStep) {
    EnemyStage s(runner("[3, 4, 0]", 1, false), "[0, 0, 0]");
    s.step(1, frame);
    expectNear(up(s, "/Mover/Face"), Vec3(-0.6f, -0.8f, 0), "facing");
    EXPECT_EQ(s.field("/Mover", "enamyRun", "movement"), platform::Json::parse("[-3.0, -4.0]"));
}

TEST(EnemyMovement, OneShotFiresOnceAgainstItsGunAndLeaves) {
    // With 0.04 the frame holds a second physics step after the shot. It must add neither another
    // bullet nor more force, so both cases expect the same single bullet at the same speed.
    for (const double dt : {0.02, 0.04}) {  // one and two physics steps in the frame
        EnemyStage s(runner("[1, 0, 0]", 3, true), "[0, 0, 0]");
        // A recognisable value, so the last check can tell that the one-shot leaves without
        // lowering the live-enemy counter.
        arcwood::respwon::spownMax = 5;
        s.step(1, dt);
        // Looking up a path that no longer resolves throws, so this shows the runner is already
        // gone when its firing frame ends.
        EXPECT_THROW(s.object("/Mover"), platform::MissingReferenceError);
        const auto bullets = s.roots("bullet");
        ASSERT_EQ(bullets.size(), 1u) << dt;
        // The force (0, -50) acted for one step of 0.02 on a mass of 1.
        const platform::Vec2 v = bullets[0]->get<platform::RigidBody>().velocity();
        EXPECT_NEAR(v.x, 0.0f, 1e-5);
        EXPECT_NEAR(v.y, -1.0f, 1e-4);
        EXPECT_EQ(arcwood::respwon::spownMax, 5.0f);
    }
}

// One bullet per step gives 3 after three frames. The frame inside hit adds the fourth, and five
// more frames must add none.
TEST(EnemyMovement, SnakeFiresEveryStepUntilHit) {
    EnemyStage s(snake(true));
    s.step(3, frame);
    EXPECT_EQ(s.roots("bullet").size(), 3u);
    s.hit("/Mover");  // the step fires once more before the shot's contact arrives
    EXPECT_EQ(s.roots("bullet").size(), 4u);
    s.step(5, frame);
    EXPECT_EQ(s.roots("bullet").size(), 4u);
    const platform::Vec2 v = s.roots("bullet")[0]->get<platform::RigidBody>().velocity();
    // A force of 30 for one 0.02 step on a mass of 1 gives 0.6 upwards, along the gun's up
    // direction, whereas the one-shot above fires against it.
    EXPECT_NEAR(v.y, 30.0f * 0.02f, 1e-4);
}

TEST(EnemyMovement, SnakeHoldsFireWhileItsSwitchIsOff) {
    EnemyStage s(snake(false));
    s.step(3, frame);
    EXPECT_TRUE(s.roots("bullet").empty());
    // Changed on the live component, so the switch has to be read again in later steps. Two frames
    // then give exactly two bullets, with none made up for the three silent frames.
    s.get<arcwood::enamySnik>("/Mover").one = true;
    s.step(2, frame);
    EXPECT_EQ(s.roots("bullet").size(), 2u);
}

// The hero goes from 10 units away to 3, inside the limit of 4, and then to 30. The last check
// shows that the running flag latches: once set, it stays set after the hero has left.
TEST(EnemyMovement, SnakeStartsRunningOnceTheHeroComesNear) {
    EnemyStage s(mover("[0, 0, 0]", R"("Animator": {}, "enamySnik": {"hs": "/Stats", "enamyHealthAmount": 100,
        "gun": "/Mover/Gun", "player": "/Hero", "faceing": "/Mover/Face", "aim": "/Mover/Aim", "runingDistens": 4,
        "moveSpeed": 5, "damageNum": "number"})"),
                 "[10, 0, 0]");
    s.step(2, frame);
    EXPECT_FALSE(s.get<arcwood::enamySnik>("/Mover").snikRun);
    s.object("/Hero").setPosition(Vec3(3, 0, 0));
    s.step(1, frame);
    EXPECT_TRUE(s.get<arcwood::enamySnik>("/Mover").snikRun);
    // Speed 5 over one 0.02 step is 0.1, to the left because the hero is on the right.
    expectNear(s.object("/Mover").position(), Vec3(-0.1f, 0, 0), "flight");
    s.object("/Hero").setPosition(Vec3(30, 0, 0));
    s.step(2, frame);
    EXPECT_TRUE(s.get<arcwood::enamySnik>("/Mover").snikRun);
}

// The box has a single x value and is 2 units tall. Speed 100 covers 2 units per frame, so any
// spot is reached within one frame and the measured times are almost pure waiting. The default
// hero is far beyond the running distance of 5.
TEST(EnemyMovement, PatrollerWaitsAtEachSpotInsideItsBox) {
    EnemyStage s(R"({"name": "Spot"}, {"name": "Patrol", "position": [2, 0, 0], "components": {"patroling": {
        "player": "/Hero", "speed": 100, "startWaitTime": 2, "moveSpot": "/Spot",
        "minX": 2, "maxX": 2, "minY": -1, "maxY": 1, "monstrType": 0, "runingDistens": 5}}})");
    s.step(1, frame);
    Vec3 spot = s.object("/Spot").position();
    EXPECT_EQ(s.object("/Patrol").position(), spot);
    int spots = 1;
    int framesAtSpot = 1;
    std::vector<int> waits;
    for (int f = 0; f < 400; ++f) {
        s.step(1, frame);
        const Vec3 now = s.object("/Spot").position();
        ++framesAtSpot;
        // An unchanged spot means the patroller is still waiting there, so the frame only adds to
        // the count.
        if (now == spot) continue;
        EXPECT_EQ(now.x, 2.0f);
        EXPECT_GE(now.y, -1.0f);
        EXPECT_LE(now.y, 1.0f);
        EXPECT_EQ(now.z, 0.0f);
        waits.push_back(framesAtSpot);
        // Restarts at zero because the frame that picked this spot was already counted in the wait
        // it ended.
        framesAtSpot = 0;
        spot = now;
        ++spots;
    }
    // Two seconds of 0.02 s frames counted down, then the frame that picks the next spot.
    ASSERT_GE(waits.size(), 3u);
    // Skips the first wait, whose count began with the opening frame. The others take 2 / 0.02 =
    // 100 frames plus one, and a tolerance of one frame absorbs rounding from the repeated
    // subtraction.
    for (std::size_t i = 1; i < waits.size(); ++i) EXPECT_NEAR(waits[i], 101, 1) << i;
}

// Speed 0 keeps the patroller at (2, 0) while the box shrunk to a point fixes the spot at (8, 8).
// After 0.4 seconds the wait must still be the full 2, because it runs down only on arrival.
TEST(EnemyMovement, PatrollerAwayFromItsSpotDoesNotCountDown) {
    EnemyStage s(R"({"name": "Spot"}, {"name": "Patrol", "position": [2, 0, 0], "components": {"patroling": {
        "player": "/Hero", "speed": 0, "startWaitTime": 2, "moveSpot": "/Spot",
        "minX": 8, "maxX": 8, "minY": 8, "maxY": 8, "monstrType": 0}}})");
    s.step(20, frame);
    EXPECT_EQ(s.field("/Patrol", "patroling", "waitTime"), 2.0);
    EXPECT_EQ(s.object("/Spot").position(), Vec3(8, 8, 0));
}

TEST(EnemyMovement, FleeingPatrollerIsPushedAwayInPhysicsSteps) {
    struct Case {
        int type;
        float x;
    };
    // Type 1 is pushed away from the hero and type 0 is not, although both are within the
    // distance, so the type decides who flees.
    for (const Case c : {Case{1, 1.1f}, Case{0, 1.0f}}) {
        // The spot lies straight up; the hero at the origin is within 3 units.
        EnemyStage s(R"({"name": "Spot"}, {"name": "Patrol", "position": [1, 0, 0], "components": {"patroling": {
            "player": "/Hero", "speed": 5, "startWaitTime": 2, "moveSpot": "/Spot",
            "minX": 1, "maxX": 1, "minY": 100, "maxY": 100, "monstrType": )" +
                         std::to_string(c.type) + R"(, "runingDistens": 3}}})",
                     "[0, 0, 0]");
        s.step(1, frame);
        // The physics step pushes 0.1 away from the hero, then the tick pulls 0.1 toward the spot.
        EXPECT_NEAR(s.object("/Patrol").position().x, c.x, 1e-3) << c.type;
        // The climb is 5 x 0.02 = 0.1 for both types. For the fleeing one the pull toward a spot
        // 100 units up also takes about 0.0001 off x, which is why the tolerance is 1e-3.
        EXPECT_NEAR(s.object("/Patrol").position().y, 0.1f, 1e-3) << c.type;
    }
}

TEST(EnemyMovement, LeftAreasFlipTheAim) {
    struct Case {
        std::string mover;
        bool flipsBackOnLeaving;
    };
    // A running distance of 0 and a silent snake leave the area as the thing that turns the aim.
    const Case cases[] = {{chaser("[0, 0, 0]"), true}, {runner("[0, 0, 0]", 0, false), false}, {snake(false), false}};
    for (const Case& c : cases) {
        EnemyStage s(c.mover + "," + leftArea);
        s.step(1, frame);
        expectNear(up(s, "/Mover/Aim"), Vec3(0, 1, 0), "start");
        s.object("/Left").setPosition(Vec3(0, 0, 0));
        s.step(1, frame);
        expectNear(up(s, "/Mover/Aim"), Vec3(0, -1, 0), "inside");
        // Moving the area away ends the overlap. The chaser turns its aim back on leaving, while
        // the runner and the snake keep it turned until the next entry.
        s.object("/Left").setPosition(Vec3(50, -50, 0));
        s.step(1, frame);
        expectNear(up(s, "/Mover/Aim"), c.flipsBackOnLeaving ? Vec3(0, 1, 0) : Vec3(0, -1, 0), "left");
        s.object("/Left").setPosition(Vec3(0, 0, 0));
        s.step(1, frame);
        s.object("/Left").setPosition(Vec3(50, -50, 0));
        s.step(1, frame);
        // Entering twice ends in the starting orientation for the movers without a flip on leaving.
        expectNear(up(s, "/Mover/Aim"), Vec3(0, 1, 0), "twice");
    }
}

TEST(EnemyMovement, AimerFacesTheHeroEveryFrame) {
    EnemyStage s(R"({"name": "Aimer", "position": [3, 4, 0], "components": {"snikAim": {}}})", "[0, 0, 0]");
    s.step(1, frame);
    expectNear(up(s, "/Aimer"), Vec3(-0.6f, -0.8f, 0), "aim");
    // Now straight above the aimer at (3, 4), so up must become (0, 1). A turn made only once at
    // the start would fail here.
    s.object("/Hero").setPosition(Vec3(3, 10, 0));
    s.step(1, frame);
    expectNear(up(s, "/Aimer"), Vec3(0, 1, 0), "aim again");
}

TEST(EnemyMovement, MovementIsTakenBeforeTheFacingObjectIsTurned) {
    // Without a facing object the turn fails, but the hero offset has been stored first.
    const std::pair<std::string, std::string> cases[] = {
        {"enamyfollow", R"("enamyfollow": {"aim": "/Mover/Aim"})"},
        {"enamyRun", R"("enamyRun": {"player": "/Hero", "aim": "/Mover/Aim"})"},
        {"enamySnik", R"("Animator": {}, "enamySnik": {"hs": "/Stats", "enamyHealthAmount": 100, "player": "/Hero",
            "aim": "/Mover/Aim"})"},
    };
    for (const auto& [cls, components] : cases) {
        EnemyStage s(mover("[3, 4, 0]", components), "[0, 0, 0]");
        // The chaser takes its offset after moving, so any speed would shift it from (3, 4) and
        // spoil the exact comparison.
        arcwood::enamyfollow::moveSpeed = 0;
        s.step(1, frame);
        EXPECT_EQ(s.field("/Mover", cls, "movement"), platform::Json::parse("[-3.0, -4.0]")) << cls;
    }
}
