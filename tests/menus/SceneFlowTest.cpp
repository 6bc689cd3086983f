// The game's own hub and level, played through their buttons: the hub leads to the level,
// which starts held paused, pauses on request, and leads back to the hub.
#include <gtest/gtest.h>

#include "hero/health.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "platform/frontend/Controls.hpp"
#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"

TEST(SceneFlow, HubShowsNoPanelAndItsButtonsSwitchThem) {
    HubPlay g;
    EXPECT_EQ(g.stage.engine.sceneIndex(), 0);
    EXPECT_TRUE(g.shown("/Canvas/StartCard"));
    for (const char* panel : {"/Canvas/InventoryPanel", "/Canvas/UpgradePanel", "/Canvas/StorePanel"})
        EXPECT_FALSE(g.shown(panel)) << panel;
    g.click("/Canvas/StartCard");
    EXPECT_FALSE(g.shown("/Canvas/StartCard"));
    g.click("/Canvas/Store");
    EXPECT_TRUE(g.shown("/Canvas/StorePanel"));
    g.click("/Canvas/Inventory");
    EXPECT_TRUE(g.shown("/Canvas/InventoryPanel"));
    EXPECT_FALSE(g.shown("/Canvas/StorePanel"));
    g.click("/Canvas/InventoryPanel/Close");
    EXPECT_FALSE(g.shown("/Canvas/InventoryPanel"));
}

TEST(SceneFlow, LevelStartsPausedResumesAndPausesThroughItsButtons) {
    HubPlay g;
    g.click("/Canvas/StartCard");
    g.click("/Canvas/Arena");
    ASSERT_EQ(g.stage.engine.sceneIndex(), 1);
    g.stage.step();
    EXPECT_TRUE(g.shown("/Canvas/PauseMenu"));
    EXPECT_TRUE(g.shown("/Canvas/PauseMenu/StartCard"));
    EXPECT_EQ(g.timeScale(), 0.0f);
    const platform::Vec3 before = g.stage.object("/Wave/Chaser").position();
    g.stage.step(30);
    EXPECT_EQ(g.stage.object("/Wave/Chaser").position(), before);

    g.click("/Canvas/PauseMenu/StartCard/Start");
    EXPECT_EQ(g.timeScale(), 1.0f);
    EXPECT_FALSE(g.shown("/Canvas/PauseMenu"));
    g.stage.step(30);
    EXPECT_NE(g.stage.object("/Wave/Chaser").position(), before);

    g.click("/Canvas/PauseButton");
    EXPECT_TRUE(g.shown("/Canvas/PauseMenu"));
    EXPECT_FALSE(g.shown("/Canvas/PauseMenu/StartCard"));
    g.click("/Canvas/PauseMenu/Resume");
    EXPECT_EQ(g.timeScale(), 1.0f);
    g.click("/Canvas/PauseButton");
    g.click("/Canvas/PauseMenu/Hub");
    EXPECT_EQ(g.stage.engine.sceneIndex(), 0);
}

TEST(SceneFlow, DeathScreenRevivesForJemsOrReturnsToTheHub) {
    HubPlay g;
    g.enterLevel();
    arcwood::health::HP = 0.0f;
    g.stage.step();
    EXPECT_TRUE(g.shown("/Canvas/DeathScreen"));
    g.click("/Canvas/DeathScreen/Revive");
    EXPECT_FALSE(g.shown("/Canvas/DeathScreen"));
    EXPECT_EQ(g.timeScale(), 1.0f);
    arcwood::health::HP = 0.0f;
    g.stage.step();
    g.click("/Canvas/DeathScreen/Return");
    EXPECT_EQ(g.stage.engine.sceneIndex(), 0);
}

TEST(SceneFlow, LevelCompletePanelAppearsOnceTheWaveIsGone) {
    HubPlay g;
    g.enterLevel();
    EXPECT_FALSE(g.shown("/Canvas/LevelComplete"));
    g.clearWave();
    EXPECT_TRUE(g.shown("/Canvas/LevelComplete"));
    g.click("/Canvas/LevelComplete/Again");
    EXPECT_EQ(g.stage.engine.sceneIndex(), 1);
}

TEST(SceneFlow, KeysReachEveryScreenOfTheHubAndTheLevel) {
    HubPlay g;
    namespace fe = platform::frontend;
    fe::OffscreenTarget target{960, 540};
    fe::Renderer renderer{target.renderer(), fe::Settings{}, g.stage.engine.log};
    fe::Controls controls{fe::Settings{}};
    // A key is pressed and released; the frame's clicks go to the buttons, as the session does.
    // The picture of the last frame decides which buttons a key can reach, as in the window.
    const auto clicksOf = [&](const char* key) {
        renderer.draw(g.stage.engine, {}, 0.016f);
        controls.key(key, true, g.stage.engine, renderer);
        controls.key(key, false, g.stage.engine, renderer);
        return controls.takeFrame(0.016, g.stage.engine, renderer).clicks;
    };
    const auto press = [&](const char* key) {
        const std::vector<std::string> clicks = clicksOf(key);
        ASSERT_FALSE(clicks.empty()) << key;
        for (const std::string& path : clicks) g.click(path);
    };
    press("return");  // the title card
    EXPECT_FALSE(g.shown("/Canvas/StartCard"));
    g.click("/Canvas/Store");
    press("escape");
    EXPECT_FALSE(g.shown("/Canvas/StorePanel"));
    press("return");  // into the arena
    ASSERT_EQ(g.stage.engine.sceneIndex(), 1);
    g.stage.step();  // the level's first frame: its behaviours begin

    // Behind the pause menu the weapon keys reach nothing, as a finger would not.
    EXPECT_TRUE(clicksOf("space").empty());
    EXPECT_TRUE(clicksOf("k").empty());
    press("return");
    EXPECT_EQ(clicksOf("space"), std::vector<std::string>{"/Canvas/PrimaryWeapon"});
    EXPECT_EQ(clicksOf("j"), std::vector<std::string>{"/Canvas/PrimaryWeapon"});
    EXPECT_EQ(clicksOf("tab"), std::vector<std::string>{"/Canvas/WeaponSwap"});
    // The keys beside the developer key "x" play no part.
    EXPECT_TRUE(clicksOf("z").empty());
    EXPECT_TRUE(clicksOf("c").empty());
    EXPECT_EQ(g.timeScale(), 1.0f);
    EXPECT_FALSE(g.shown("/Canvas/PauseMenu"));
    press("escape");
    EXPECT_TRUE(g.shown("/Canvas/PauseMenu"));
    press("escape");  // Esc resumes as it paused
    EXPECT_FALSE(g.shown("/Canvas/PauseMenu"));
    EXPECT_EQ(g.timeScale(), 1.0f);
    press("escape");
    press("return");
    EXPECT_FALSE(g.shown("/Canvas/PauseMenu"));

    arcwood::health::HP = 0.0f;
    g.stage.step();
    ASSERT_TRUE(g.shown("/Canvas/DeathScreen"));
    press("return");  // revive
    EXPECT_FALSE(g.shown("/Canvas/DeathScreen"));
    arcwood::health::HP = 0.0f;
    g.stage.step();
    press("h");  // back to the hub
    EXPECT_EQ(g.stage.engine.sceneIndex(), 0);
}
