// The flower's range switch and timer, the turret's volley, the snake's contact shot, enemy bullets.
#include <gtest/gtest.h>

#include "EnemyStage.hpp"
#include "enemies/FindTarget.hpp"
#include "enemies/flowrAttack.hpp"
#include "enemies/rockattack.hpp"
#include "enemies/snikShot.hpp"
#include "hero/health.hpp"
#include "platform/physics/RigidBody.hpp"

using enemy_testing::EnemyStage;
using enemy_testing::frame;
using platform::Vec2;
using platform::Vec3;

namespace {

// Makes a flower at the origin with a range of 5 and its gun half a unit above it. The shot
// argument sets the state that the range switch starts from.
std::string flower(float interval, bool shot = false) {
    return R"({"name": "Flower", "components": {
        "Collider": {"shape": "circle", "radius": 0.5, "isTrigger": true},
        "flowrAttack": {"enamyHealth": 50, "timeToDie": 1000, "damageNum": "number", "gun": "/Flower/Gun",
          "drop": "coin", "fatherObject": "/Flower", "bullet": "bullet", "bulletSpeed": 40,
          "stopShotingDistens": 5, "startTimeBtweenShots": )" +
           std::to_string(interval) + R"(, "shot": )" + (shot ? "true" : "false") + R"(}},
        "children": [{"name": "Gun", "position": [0, 0.5, 0]}]})";
}

// Places four guns one unit from the centre, each turned so that its own up direction points
// outward: 90 degrees turns (0, 1) into (-1, 0) for the west gun. The fifth gun is listed as well,
// to show that a volley leaves it out.
std::string turret(float interval) {
    return R"({"name": "Turret", "components": {
        "buldingShot1": {"enamyHealth": 50, "damageNum": "number", "bullet": "bullet", "bulletSpeed": 20,
          "gun": ["/Turret/N", "/Turret/W", "/Turret/S", "/Turret/E", "/Turret/Spare"],
          "startTimeBtweenShots": )" +
           std::to_string(interval) + R"(}},
        "children": [{"name": "N", "position": [0, 1, 0]}, {"name": "W", "position": [-1, 0, 0], "rotation": 90},
                     {"name": "S", "position": [0, -1, 0], "rotation": 180}, {"name": "E", "position": [1, 0, 0], "rotation": -90},
                     {"name": "Spare", "position": [5, 5, 0]}]})";
}

/// The frames (counted from 1) on which new bullets appeared, and how many each time.
std::vector<std::pair<int, std::size_t>> shotFrames(EnemyStage& s, int frames, double dt) {
    // Bullets are counted by the change in the number of clones, so they must outlive the run: the
    // sizes are unsigned, and a fall from 4 to 3 would be noted as a huge number.
    std::vector<std::pair<int, std::size_t>> out;
    std::size_t seen = 0;
    for (int f = 1; f <= frames; ++f) {
        s.step(1, dt);
        const std::size_t now = s.roots("bullet").size();
        if (now != seen) out.emplace_back(f, now - seen);
        seen = now;
    }
    return out;
}

}  // namespace

TEST(Turrets, FlowerRangeSwitch) {
    struct Case {
        float distance;
        bool before;
        bool after;
    };
    // At exactly 5 the switch keeps its state, so that distance is tried from both sides. Below 5
    // it turns on and above 5 it turns off.
    for (const Case c : {Case{4.9f, false, true}, Case{5, false, false}, Case{5, true, true}, Case{5.1f, true, false},
                         Case{0, false, true}}) {
        EnemyStage s(flower(100, c.before), "[0, " + std::to_string(c.distance) + ", 0]");
        s.step(1, frame);
        EXPECT_EQ(s.get<arcwood::flowrAttack>("/Flower").shot, c.after) << c.distance << " " << c.before;
    }
}

TEST(Turrets, FlowerFiresTheFrameTheHeroComesBack) {
    EnemyStage s(flower(0.5f), "[0, 10, 0]");
    // One second out of range is twice the interval of 0.5. The timer runs down all the same, so
    // the shot is already due when the hero returns.
    s.step(50, frame);
    EXPECT_TRUE(s.roots("bullet").empty());
    s.object("/Hero").setPosition(Vec3(0, 3, 0));
    s.step(1, frame);
    ASSERT_EQ(s.roots("bullet").size(), 1u);
    platform::Object& bullet = *s.roots("bullet")[0];
    EXPECT_EQ(bullet.position(), Vec3(0, 0.5f, 0));
    // The push has not been taken up by physics yet, so it can be read whole: the gun's up
    // direction (0, 1) times the bulletSpeed of 40.
    EXPECT_EQ(bullet.get<platform::RigidBody>().pendingForce(), Vec2(0, 40));
}

TEST(Turrets, ShotsComeOnTheFrameAfterTheTimerRunsOut) {
    struct Case {
        std::string objects;
        std::size_t perShot;
    };
    // startTimeBtweenShots 1 at 0.25 s frames: 1, 0.75, 0.5, 0.25, 0, and the fifth frame fires.
    for (const Case& c : {Case{flower(1), 1}, Case{turret(1), 4}}) {
        // The hero stands 2 units away, inside the flower's range; the turret does not look at the
        // distance.
        EnemyStage s(c.objects, "[0, 2, 0]");
        const auto shots = shotFrames(s, 16, 0.25);
        // After a shot the timer starts again from 1, so shots come five frames apart. The run of
        // 16 frames ends before the fourth shot, due on frame 20.
        EXPECT_EQ(shots, (std::vector<std::pair<int, std::size_t>>{{5, c.perShot}, {10, c.perShot}, {15, c.perShot}}));
    }
}

TEST(Turrets, VolleyFiresFromTheFirstFourGunsEvenWithTheHeroFarAway) {
    // An interval of 0 makes the volley due on the very first tick.
    EnemyStage s(turret(0), "[500, 500, 0]");
    s.step(1, frame);
    const auto bullets = s.roots("bullet");
    ASSERT_EQ(bullets.size(), 4u);
    // These are the guns' positions in firing order. As each is one unit from the centre, the same
    // values serve below as the directions of the pushes.
    const Vec3 places[] = {{0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}};
    for (std::size_t k = 0; k < 4; ++k) {
        const Vec2 force = bullets[k]->get<platform::RigidBody>().pendingForce();
        EXPECT_NEAR(glm::distance(bullets[k]->position(), places[k]), 0.0f, 1e-6) << k;
        // Each gun pushes outward along its own up direction.
        EXPECT_NEAR(force.x, places[k].x * 20.0f, 1e-4) << k;
        EXPECT_NEAR(force.y, places[k].y * 20.0f, 1e-4) << k;
    }
}

TEST(Turrets, EnemyBulletLivesItsTimeUnlessItHitsTheHero) {
    EnemyStage s("");
    platform::ObjectRef bullet = s.spawn("enemyBullet", Vec3(0, 0, 0));
    s.step(40, 0.25);  // 10 s counted down to 0
    EXPECT_TRUE(bullet.isValid());
    // The bullet goes on the tick that finds its time already at 0, one tick after the countdown
    // ends, and its end shakes nothing.
    s.step(1, 0.25);
    EXPECT_FALSE(bullet.isValid());
    EXPECT_EQ(s.shakes(), 0);
}

TEST(Turrets, EnemyBulletHurtsTheHeroAndGoes) {
    EnemyStage s(R"({"name": "Other", "position": [3, 0, 0], "components": {
        "Collider": {"shape": "circle", "radius": 0.5, "isTrigger": true}}})",
                 "[0, 0, 0]");
    arcwood::health::HP = 30;
    // This bullet overlaps a collider that is not the hero's, so it must survive. Only the second
    // one, placed on the hero, may hurt him.
    platform::ObjectRef elsewhere = s.spawn("enemyBullet", Vec3(3, 0, 0));
    s.step(2, frame);
    EXPECT_TRUE(elsewhere.isValid());
    platform::ObjectRef bullet = s.spawn("enemyBullet", Vec3(0, 0, 0));
    s.step(1, frame);
    EXPECT_FALSE(bullet.isValid());
    // The hit takes 4 points, 30 to 26, and gives the one shake counted below.
    EXPECT_FLOAT_EQ(arcwood::health::HP, 26.0f);
    EXPECT_EQ(s.shakes(), 1);
}

TEST(Turrets, SnakePartFiresOnceForEachTouch) {
    EnemyStage s(R"({"name": "Part", "position": [0, 0, 0], "components": {
        "Collider": {"shape": "circle", "radius": 0.5, "isTrigger": true}, "Animator": {},
        "snikShot": {"gun": "/Part/Gun", "bullet": "bullet", "bulletSpeed": 15, "drop": "coin"}},
        "children": [{"name": "Gun", "position": [0, 1, 0], "rotation": 180}]})");
    // Each touch lasts two ticks but must give one bullet; moving the hero away ends the touch, so
    // the next one can fire again.
    for (int touch = 0; touch < 2; ++touch) {
        s.object("/Hero").setPosition(Vec3(0, 0, 0));
        s.step(2, frame);
        s.object("/Hero").setPosition(Vec3(100, 100, 0));
        s.step(2, frame);
    }
    EXPECT_TRUE(s.get<arcwood::snikShot>("/Part").snikRun);
    const auto bullets = s.roots("bullet");
    ASSERT_EQ(bullets.size(), 2u);
    // The gun is turned by 180 degrees, so the push of 15 points down; over one step of 0.02 s it
    // gives a speed of -0.3.
    EXPECT_NEAR(bullets[0]->get<platform::RigidBody>().velocity().y, -15.0f * 0.02f, 1e-4);
}

TEST(Turrets, InertEnemiesKeepToThemselves) {
    EnemyStage s(R"({"name": "Rock", "components": {"RigidBody": {"gravityScale": 0},
                       "rockattack": {"player": "/Hero", "rb": "/Hero", "dushSpeed": 9}}},
                    {"name": "Finder", "components": {"FindTarget": {"targets": ["/Hero"], "closestDist": 3}}})");
    s.step(10, frame);
    // The scene points rb at the hero, but the component puts its own object's body there instead.
    EXPECT_EQ(s.field("/Rock", "rockattack", "rb"), "/Rock");
    EXPECT_EQ(s.object("/Rock").position(), Vec3(0, 0, 0));
    EXPECT_EQ(s.object("/Hero").position(), Vec3(100, 100, 0));
    // The set fields cause neither movement nor a message in the log.
    EXPECT_TRUE(s.engine.log.lines().empty());
}
