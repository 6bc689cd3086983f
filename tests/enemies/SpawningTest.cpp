// Spawner areas and their ramp, the timed spawner, the level generator, level completion and points.
#include <gtest/gtest.h>

#include <algorithm>

#include "EnemyStage.hpp"
#include "enemies/enamyfollow.hpp"
#include "enemies/point.hpp"
#include "enemies/respwon.hpp"
#include "platform/widgets/TextLabel.hpp"

using arcwood::enamyfollow;
using arcwood::respwon;
using enemy_testing::EnemyStage;
using enemy_testing::frame;
using platform::Vec3;

namespace {

// Builds two scene objects: the centre that clones appear around, and a 10 by 10 trigger box with
// the spawner on it. The extra fields go behind a comma of their own, which is left out when there
// are none, since a trailing comma would not be valid JSON. Several tests repeat spownRate or
// enamy in these fields and count on the later one taking effect.
std::string area(const std::string& fields) {
    return R"({"name": "Centre", "position": [5, 5, 0]},
              {"name": "Area", "components": {"Collider": {"shape": "box", "size": [10, 10], "isTrigger": true},
               "respwon": {"responerObject": "/Centre", "enamy": ["grunt"], "spownRate": 2)" +
           (fields.empty() ? "" : ", " + fields) + "}}}";
}

const respwon& spawner(const EnemyStage& s) { return s.get<respwon>("/Area"); }

}  // namespace

TEST(Spawning, AreaWaitsForTheHeroButItsRampRuns) {
    EnemyStage s(area(R"("nextSpown": 0)"));
    // Ten frames of 0.02 s bring responsesTime to 0.2. The float sum picks up rounding, so it is
    // compared with a tolerance, while the untouched nextSpown is compared exactly.
    s.step(10, frame);
    EXPECT_TRUE(s.roots("grunt").empty());
    EXPECT_EQ(spawner(s).nextSpown, 0.0f);
    EXPECT_FALSE(spawner(s).respownON);
    EXPECT_NEAR(spawner(s).responsesTime, 0.2f, 1e-5);
    EXPECT_EQ(spawner(s).spownNow, 10.0f);
    EXPECT_EQ(enamyfollow::moveSpeed, 2.0f);
}

TEST(Spawning, HeroEnteringAndLeavingSwitchesTheArea) {
    EnemyStage s(area(R"("nextSpown": 0)"));
    // The box reaches 5 units each way from the origin, so (1, 1) lies inside and the later (40,
    // 40) far outside.
    s.object("/Hero").setPosition(Vec3(1, 1, 0));
    s.step(1, frame);
    EXPECT_TRUE(spawner(s).respownON);
    EXPECT_EQ(s.roots("grunt").size(), 1u);
    // The static counter rises with the spawn, from 0 to 1; the cap is checked against it.
    EXPECT_EQ(respwon::spownMax, 1.0f);
    s.object("/Hero").setPosition(Vec3(40, 40, 0));
    s.step(1, frame);
    EXPECT_FALSE(spawner(s).respownON);
    // Taken after the hero has left. The 200 frames that follow last 4 s, twice the spownRate of
    // 2, so an area that was still on would have spawned again or moved this time.
    const float next = spawner(s).nextSpown;
    s.step(200, frame);
    EXPECT_EQ(s.roots("grunt").size(), 1u);
    EXPECT_EQ(spawner(s).nextSpown, next);
}

TEST(Spawning, SpawnsAroundTheCentreWithTheDrawnOffsets) {
    // With spownRate 0 a spawn is due on each tick, and respownON set in the scene makes the area
    // run without the hero ever touching it.
    EnemyStage s(area(R"("nextSpown": 0, "spownRate": 0, "respownON": true)"));
    for (int i = 0; i < 10; ++i) {
        s.step(1, frame);
        // The offsets are read back from the spawner after the tick, so the test needs no
        // knowledge of the random sequence.
        const float dx = s.field("/Area", "respwon", "rondx").get<float>();
        const float dy = s.field("/Area", "respwon", "rondy").get<float>();
        EXPECT_GE(dx, -20.0f);
        EXPECT_LE(dx, 20.0f);
        EXPECT_GE(dy, -20.0f);
        EXPECT_LE(dy, 20.0f);
        // x adds the draw, y subtracts it: draws of 20 and 20 around (5, 5) spawn at (25, -15, 0).
        const Vec3 expected(5.0f + dx, 5.0f - dy, 0.0f);
        // The newest clone is the last of the roots, so back() is the one this tick made.
        EXPECT_EQ(s.roots("grunt").back()->position(), expected);
        // The stored spawn point is compared in its saved form, so both sides go through the same
        // float conversion.
        EXPECT_EQ(s.field("/Area", "respwon", "responer"),
                  platform::Json::array({platform::FieldCodec<float>::save(expected.x),
                                         platform::FieldCodec<float>::save(expected.y), 0.0}));
    }
    EXPECT_EQ(s.roots("grunt").size(), 10u);
}

TEST(Spawning, PicksEveryTemplateOfTheList) {
    EnemyStage s(area(R"("nextSpown": 0, "spownRate": 0, "respownON": true, "enamy": ["grunt", "coin"])"));
    // A counter of -100 under the starting cap of 10 leaves 110 places, so the cap cannot stop the
    // 60 spawns.
    respwon::spownMax = -100;
    s.step(60, frame);
    // The split between the templates is random, so each needs only more than 10 of the 60. The
    // total below is exact, because one clone comes per frame.
    EXPECT_GT(s.roots("grunt").size(), 10u);
    EXPECT_GT(s.roots("coin").size(), 10u);
    EXPECT_EQ(s.roots("grunt").size() + s.roots("coin").size(), 60u);
}

TEST(Spawning, TimeSpentFullCountsTwice) {
    EnemyStage s(area(R"("nextSpown": 0, "respownON": true)"));
    respwon::spownMax = 9;
    // Set one frame early, so that the next step runs at exactly 100. With the counter at 9 and
    // the cap at 10 there is room for one clone, and its spawn sets nextSpown to 100 + 2 = 102.
    s.engine.time.timeSinceStart = 100.0 - frame;
    s.step(1, frame);  // the spawn at 100 fills the area
    ASSERT_EQ(s.roots("grunt").size(), 1u);
    EXPECT_NEAR(spawner(s).nextSpown, 102.0f, 1e-4);
    s.step(150, frame);  // full from 100 to 103
    EXPECT_EQ(s.roots("grunt").size(), 1u);
    // While the area is full, nextSpown itself falls by the frame time: 102 less 150 frames of
    // 0.02 s is 99. The clock has meanwhile risen to 103, so the wait shrinks from both ends.
    EXPECT_NEAR(spawner(s).nextSpown, 99.0f, 1e-3);
    respwon::spownMax -= 1;  // a kill at 103 frees a place
    s.step(1, frame);
    EXPECT_EQ(s.roots("grunt").size(), 2u);
    EXPECT_EQ(respwon::spownMax, 10.0f);
}

TEST(Spawning, NegativeCounterAllowsSpawnsUpToTheCap) {
    EnemyStage s(area(R"("nextSpown": 0, "spownRate": 0, "respownON": true)"));
    // Starting at -2, the counter takes 12 spawns to reach the cap of 10; the remaining 18 of the
    // 30 frames add nothing.
    respwon::spownMax = -2;
    s.step(30, frame);
    EXPECT_EQ(s.roots("grunt").size(), 12u);
    EXPECT_EQ(respwon::spownMax, 10.0f);
}

TEST(Spawning, DifficultyRamp) {
    struct Case {
        float start;
        float cap;
        float speed;
        bool grows;
    };
    // The steps lie at 30, 60 and 120. A tick judges the time before adding its own frame: 29.99
    // becomes 30.01 in that tick, yet still gets cap 10 and speed 2. From 120 on the time stands
    // still.
    for (const Case c :
         {Case{0, 10, 2, true}, Case{29.99f, 10, 2, true}, Case{30, 15, 3, true}, Case{59.9f, 15, 3, true},
          Case{60, 15, 4, true}, Case{119.99f, 15, 4, true}, Case{120, 20, 5, false}, Case{150, 20, 5, false}}) {
        // The text has six decimals. Floats near 120 lie about 0.0000076 apart, so the value reads
        // back as the same float, which the exact comparison at the end needs.
        EnemyStage s(area(R"("responsesTime": )" + std::to_string(c.start)));
        s.step(1, frame);
        EXPECT_EQ(spawner(s).spownNow, c.cap) << c.start;
        EXPECT_EQ(enamyfollow::moveSpeed, c.speed) << c.start;
        const float expected = c.grows ? c.start + static_cast<float>(frame) : c.start;
        EXPECT_EQ(spawner(s).responsesTime, expected) << c.start;
    }
}

TEST(Spawning, RampRisesOverTime) {
    EnemyStage s(area(""));
    // Sums of 0.25 are exact in a float, so the checks need no tolerance. This extra tick is
    // needed because the ramp looks at the time before adding to it: the 121st tick is the first
    // to see 30.
    s.step(1, 0.25);
    EXPECT_EQ(enamyfollow::moveSpeed, 2.0f);
    s.step(30 * 4, 0.25);
    EXPECT_EQ(enamyfollow::moveSpeed, 3.0f);
    EXPECT_EQ(spawner(s).spownNow, 15.0f);
    // The 481st tick sees 120, raises the speed to 5 and adds nothing more, so responsesTime ends
    // at exactly 120.
    s.step(90 * 4, 0.25);
    EXPECT_EQ(enamyfollow::moveSpeed, 5.0f);
    EXPECT_EQ(spawner(s).spownNow, 20.0f);
    EXPECT_EQ(spawner(s).responsesTime, 120.0f);
}

TEST(Spawning, TimedSpawnerUsesOnlyItsFirstThreeTemplatesAndTheirWaits) {
    EnemyStage s(R"({"name": "Timed", "position": [3, -2, 0], "components": {"enamyRspowner": {
        "enamyp": ["a", "b", "c", "d", "e"], "startTimeBtwSpown": [1, 2, 3, 4, 5]}}})");
    const std::string names[] = {"a", "b", "c"};
    std::size_t copies = 0;
    int framesSinceSpawn = 0;
    int expectedGap = 1;  // the first spawn comes in the first tick
    int spawns = 0;
    for (int f = 0; f < 400; ++f) {
        s.step(1, 0.25);
        ++framesSinceSpawn;
        std::size_t now = 0;
        for (const auto& n : names) now += s.roots(n).size();
        if (now == copies) continue;
        // A tick may add one clone at most.
        ASSERT_EQ(now, copies + 1);
        copies = now;
        ++spawns;
        platform::Object& clone = *s.engine.resolveObject(s.engine.roots().back());
        EXPECT_EQ(s.field("/Timed", "enamyRspowner", "enamyClone"), clone.path());
        EXPECT_EQ(framesSinceSpawn, expectedGap);
        EXPECT_EQ(clone.position(), Vec3(3, -2, 0));
        // An unknown name gives the index 3, one past the end, which the next check refuses. The
        // index also tells which wait the timer must have been given: "b" has index 1 and a wait
        // of 2.
        const auto i = std::find(std::begin(names), std::end(names), clone.name) - std::begin(names);
        ASSERT_LT(i, 3) << clone.name;
        EXPECT_EQ(s.field("/Timed", "enamyRspowner", "timeBtwSpown"), static_cast<double>(i + 1));
        // A wait of i + 1 seconds at 0.25 s frames, then the spawning frame.
        expectedGap = static_cast<int>(i + 1) * 4 + 1;
        framesSinceSpawn = 0;
    }
    // Even if the longest wait were drawn every time, spawns would come 13 frames apart, at frames
    // 1, 14 and so on to 391. That makes 31, so this bound does not depend on luck.
    EXPECT_GT(spawns, 30);
    EXPECT_TRUE(s.roots("d").empty());
    EXPECT_TRUE(s.roots("e").empty());
    for (const auto& n : names) EXPECT_FALSE(s.roots(n).empty()) << n;
}

TEST(Spawning, LevelGeneratorSpawnsOneTemplateWhereItStands) {
    EnemyStage s(
        R"({"name": "Gen", "position": [4, 4, 0], "components": {"LevelGanrition": {"objects": ["grunt", "coin"]}}})");
    s.step(5, frame);
    const auto grunts = s.roots("grunt");
    const auto coins = s.roots("coin");
    // Five ticks still give a single clone, of whichever template was drawn.
    ASSERT_EQ(grunts.size() + coins.size(), 1u);
    EXPECT_EQ((grunts.empty() ? coins : grunts)[0]->position(), Vec3(4, 4, 0));
}

TEST(Spawning, LevelCompleteOnTheTickAfterTheLastEnemyGoes) {
    EnemyStage s(R"({"name": "Panel"},
        {"name": "Group", "components": {"enamycount": {"levelComplet": "/Panel"}}, "children": [
          {"name": "A", "components": {"Collider": {"shape": "circle", "radius": 0.5, "isTrigger": true},
            "enamyHit": {"monsterType": 5, "enamyHealth": 5, "gun": "/Group/A", "drop": "coin", "damageNum": "number"}}},
          {"name": "B", "position": [10, 0, 0], "components": {"Collider": {"shape": "circle", "radius": 0.5, "isTrigger": true},
            "enamyHit": {"monsterType": 5, "enamyHealth": 5, "gun": "/Group/B", "drop": "coin", "damageNum": "number"}}}]})");
    s.step(1, frame);
    // The panel is active in the scene; the first tick hides it because the group still has
    // enemies.
    EXPECT_FALSE(s.object("/Panel").activeSelf());
    s.hit("/Group/A");
    s.step(1, frame);
    EXPECT_FALSE(s.object("/Panel").activeSelf());
    s.hit("/Group/B");
    EXPECT_FALSE(s.object("/Panel").activeSelf());  // B still counted during its last frame
    s.step(1, frame);
    EXPECT_TRUE(s.object("/Panel").activeSelf());
    // Each death lowers the spawners' shared counter by one, even for enemies that no spawner
    // made: 0 becomes -2.
    EXPECT_EQ(respwon::spownMax, -2.0f);
}

TEST(Spawning, PointsLabelAndMarkers) {
    struct Case {
        int total;
        const char* marker;  // the marker that comes on besides L1, or null
    };
    // A marker comes on at the exact total only: 200 lights L2, while 199 and 201 light nothing
    // besides L1.
    for (const Case c : {Case{0, nullptr}, Case{199, nullptr}, Case{200, "L2"}, Case{201, nullptr}, Case{600, "L3"},
                         Case{1000, "L4"}, Case{2000, "L5"}, Case{4000, "L6"}, Case{7000, "L7"}, Case{10000, "L8"},
                         Case{20000, "L9"}, Case{50000, "L10"}}) {
        std::string markers;
        std::string fields;
        // L1 starts hidden and the others shown, the opposite of what the ticks must produce, so a
        // component that did nothing would fail.
        for (int i = 1; i <= 10; ++i) {
            const std::string n = "L" + std::to_string(i);
            markers += R"(, {"name": ")" + n + R"(", "active": )" + (i == 1 ? "false" : "true") + "}";
            fields += R"(, ")" + n + R"(": "/)" + n + R"(")";
        }
        // The fields string begins with a comma and a space, which substr(2) drops. The markers
        // keep theirs, since they follow the Points object in the list.
        EnemyStage s(R"({"name": "Points", "components": {"TextLabel": {}, "point": {)" + fields.substr(2) + "}}}" +
                     markers);
        s.step(1, frame);
        for (int i = 2; i <= 10; ++i) EXPECT_FALSE(s.object("/L" + std::to_string(i)).activeSelf());
        arcwood::point::pointcou = c.total;
        s.step(1, frame);
        EXPECT_EQ(s.get<platform::TextLabel>("/Points").text, std::to_string(c.total));
        EXPECT_TRUE(s.object("/L1").activeSelf()) << c.total;
        for (int i = 2; i <= 10; ++i) {
            const std::string n = "L" + std::to_string(i);
            // With a null marker the && stops before the comparison, so no string is ever built
            // from null.
            EXPECT_EQ(s.object("/" + n).activeSelf(), c.marker && n == c.marker) << c.total << " " << n;
        }
    }
}
