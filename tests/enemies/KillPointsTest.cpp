// Kills earn points by kind of enemy (configured in content); the tally rolls them into the
// points total one step at a time, so every marker value is met on the way, and the
// level-complete panel shows the total.
#include <gtest/gtest.h>

#include "TempFolder.hpp"
#include "enemies/enamyHit.hpp"
#include "enemies/killPoints.hpp"
#include "enemies/point.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "platform/widgets/TextLabel.hpp"

#include <filesystem>

namespace {

void kill(LevelPlay& g, const std::string& path) { g.stage.get<arcwood::enamyHit>(path).enamyHealth = 0.0f; }

std::string text(LevelPlay& g, const std::string& path) { return g.stage.get<platform::TextLabel>(path).text; }

}  // namespace

TEST(KillPoints, EachKindOfEnemyEarnsItsPointsAndTheLabelShowsThem) {
    LevelPlay g;
    g.start();
    EXPECT_EQ(text(g, "/Canvas/Points"), "0");
    kill(g, "/Wave/Target");  // the basic enemy: 20
    g.stage.step(10);
    EXPECT_EQ(arcwood::point::pointcou, 20);
    EXPECT_EQ(text(g, "/Canvas/Points"), "20");
    kill(g, "/Wave/Grunt2");  // a tough grunt: 30
    g.stage.step(10);
    EXPECT_EQ(arcwood::point::pointcou, 50);
    EXPECT_EQ(arcwood::killPoints::pending, 0);
}

TEST(KillPoints, AnEnemyThatLeavesUnkilledEarnsNothing) {
    LevelPlay g;
    g.start();
    g.stage.engine.destroy(g.stage.object("/Wave/Chaser"));
    g.stage.step(10);
    EXPECT_EQ(arcwood::point::pointcou, 0);
}

TEST(KillPoints, TheTallyMeetsTheMarkerValuesOnItsWay) {
    LevelPlay g;
    g.start();
    arcwood::point::pointcou = 190;
    arcwood::killPoints::pending = 30;  // passes 200 by a single kill's points
    g.stage.step(5);
    EXPECT_EQ(arcwood::point::pointcou, 220);
    EXPECT_TRUE(g.shown("/Canvas/Markers/L2"));
}

TEST(KillPoints, AScriptedPlayToLevelCompleteEndsWithTheFightStoppedAndThePointsCounted) {
    LevelPlay g;
    g.start();
    // The wave shot down one by one, a second apart.
    for (const char* enemy : {"/Wave/Target", "/Wave/Chaser", "/Wave/Grunt1", "/Wave/Grunt2"}) {
        kill(g, enemy);
        g.stage.step(60);
    }
    g.stage.step(5);
    ASSERT_TRUE(g.shown("/Canvas/LevelComplete"));
    EXPECT_EQ(g.stage.engine.time.timeScale, 0.0f);
    // 20 + 20 for the basic enemy and the chaser, 10 and 30 for the grunts, counted in while the panel shows.
    g.stage.step(20);
    const int total = arcwood::point::pointcou;
    EXPECT_EQ(total, 80);
    EXPECT_EQ(arcwood::killPoints::pending, 0);
    EXPECT_EQ(text(g, "/Canvas/LevelComplete/Total"), "Points: " + std::to_string(total));
    EXPECT_EQ(text(g, "/Canvas/Points"), std::to_string(total));
}

TEST(KillPoints, TheLevelCompleteScenarioScriptEndsStoppedWithItsPoints) {
    const TempFolder folder{"arcwood-level-complete"};
    platform::SimulatorOptions options;
    options.scene = 1;
    options.frames = 300;
    options.dataDir = folder.string();
    options.scriptFile = platform::defaultContentFolder() + "/scripts/level-complete.json";
    const platform::Json dump = platform::runHeadless(options);
    const platform::Json& last = dump["snapshots"].back();
    EXPECT_EQ(last["timeScale"], 0.0);
    EXPECT_EQ(last["statics"]["point.pointcou"], 80);
    bool shown = false;
    for (const auto& o : last["objects"])
        if (o["path"] == "/Canvas/LevelComplete") shown = o["activeInHierarchy"].get<bool>();
    EXPECT_TRUE(shown);
}
