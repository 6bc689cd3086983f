// The hub's level select and "Enter the arena", played through the buttons: arenas unlock one by
// one as they are cleared, their stars and best points survive a restart, and a locked arena's
// button does nothing.
#include <gtest/gtest.h>

#include "TempFolder.hpp"
#include "hero/health.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace {

std::string label(ScenePlay& g, const std::string& path) { return g.stage.get<platform::TextLabel>(path).text; }

bool interactable(ScenePlay& g, const std::string& path) { return g.stage.get<platform::Button>(path).interactable; }

// Arena 1 played from the hub's level select to its card; `fall` lets the hero fall and revive once.
void clearArenaOne(const std::string& folder, bool fall) {
    HubPlay g{Player::returning, folder};
    g.click("/Canvas/StartCard");
    g.click("/Canvas/Arenas");
    g.click("/Canvas/LevelSelect/Arena1");
    g.stage.step();
    g.start();
    ASSERT_EQ(g.stage.engine.sceneIndex(), 1);
    if (fall) {
        arcwood::health::HP = 0.0f;
        g.stage.step();
        g.click("/Canvas/DeathScreen/Revive");
    }
    g.clearWave();
    ASSERT_TRUE(g.shown("/Canvas/LevelComplete"));
    g.click("/Canvas/LevelComplete/ToHub");
    ASSERT_EQ(g.stage.engine.sceneIndex(), 0);
}

}  // namespace

TEST(LevelSelect, ANewGameOpensArenaOneAndTheOthersAreLocked) {
    HubPlay g;
    g.click("/Canvas/StartCard");
    g.click("/Canvas/Arenas");
    ASSERT_TRUE(g.shown("/Canvas/LevelSelect"));
    EXPECT_TRUE(interactable(g, "/Canvas/LevelSelect/Arena1"));
    EXPECT_EQ(label(g, "/Canvas/LevelSelect/Arena2"), "Arena 2\nLocked");
    EXPECT_FALSE(interactable(g, "/Canvas/LevelSelect/Arena2"));
    // The locked arena's button does nothing, even when pressed.
    g.click("/Canvas/LevelSelect/Arena2");
    g.stage.step();
    EXPECT_EQ(g.stage.engine.sceneIndex(), 0);
    EXPECT_TRUE(g.shown("/Canvas/LevelSelect"));
    g.click("/Canvas/LevelSelect/Close");
    EXPECT_FALSE(g.shown("/Canvas/LevelSelect"));
    g.click("/Canvas/Arena");
    EXPECT_EQ(g.stage.engine.sceneIndex(), 1);
}

TEST(LevelSelect, UnlockingAndStarsSurviveARestartAndTheBestIsKept) {
    const TempFolder folder{"arcwood-level-select"};
    clearArenaOne(folder.string(), false);
    // A later clear with a fall earns fewer stars; the best of both stays.
    clearArenaOne(folder.string(), true);
    // The game opened again on the same data folder.
    HubPlay g{Player::returning, folder.string()};
    g.click("/Canvas/StartCard");
    g.click("/Canvas/Arenas");
    const std::string one = label(g, "/Canvas/LevelSelect/Arena1");
    EXPECT_EQ(one.rfind("Arena 1\n\u2605\u2605\u2605  ", 0), 0u) << one;
    EXPECT_TRUE(interactable(g, "/Canvas/LevelSelect/Arena2"));
    EXPECT_EQ(label(g, "/Canvas/LevelSelect/Arena2"), "Arena 2\n\u2606\u2606\u2606  new");
    EXPECT_FALSE(interactable(g, "/Canvas/LevelSelect/Arena3"));
    g.click("/Canvas/LevelSelect/Close");
    // "Enter the arena" opens the first arena not yet cleared: arena 2, build index 7.
    g.click("/Canvas/Arena");
    EXPECT_EQ(g.stage.engine.sceneIndex(), 7);
}
