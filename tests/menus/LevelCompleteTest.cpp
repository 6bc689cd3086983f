// The level-complete panel ends the fight: time stops as under the pause menu, the death screen
// cannot cover it, and its own buttons (and keys) still work.
#include <gtest/gtest.h>

#include "hero/health.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "platform/frontend/Controls.hpp"
#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"

namespace fe = platform::frontend;

TEST(LevelComplete, TheFightStopsOnceThePanelShows) {
    LevelPlay g;
    g.start();
    g.stage.step(30);
    g.clearWave();
    ASSERT_TRUE(g.shown("/Canvas/LevelComplete"));
    g.stage.step(2);
    EXPECT_EQ(g.stage.engine.time.timeScale, 0.0f);
    // Nothing moves on: the snake, the turret's shots, the hero's health.
    const platform::Vec3 snake = g.stage.object("/Snake/Head").position();
    const float hp = arcwood::health::HP;
    g.stage.step(240);
    EXPECT_EQ(g.stage.object("/Snake/Head").position(), snake);
    EXPECT_EQ(arcwood::health::HP, hp);
    EXPECT_FALSE(g.shown("/Canvas/DeathScreen"));
}

TEST(LevelComplete, TheDeathScreenCannotCoverThePanelAndItsButtonsWork) {
    LevelPlay g;
    g.start();
    g.clearWave();
    arcwood::health::HP = 0.0f;  // a last hit in the same moment
    g.stage.step();
    ASSERT_TRUE(g.shown("/Canvas/DeathScreen"));
    fe::OffscreenTarget target{1280, 720};
    fe::Renderer renderer{target.renderer(), fe::Settings{}, g.stage.engine.log};
    renderer.draw(g.stage.engine, {}, 0.016f);
    EXPECT_TRUE(renderer.isReachable(g.stage.get<platform::Button>("/Canvas/LevelComplete/Again").id()));
    EXPECT_TRUE(renderer.isReachable(g.stage.get<platform::Button>("/Canvas/LevelComplete/ToHub").id()));
    EXPECT_FALSE(renderer.isReachable(g.stage.get<platform::Button>("/Canvas/DeathScreen/Revive").id()));
    EXPECT_FALSE(renderer.isReachable(g.stage.get<platform::Button>("/Canvas/PauseButton").id()));
    // The panel's gold title is drawn over the death screen's red.
    const fe::Picture p = target.read();
    const auto title = p.at(640, 360 - static_cast<int>(150 * 720 / 1080.0));
    EXPECT_GT(title[0], 150);
    EXPECT_GT(title[1], 120);
    // Enter plays again, as the panel's button says.
    fe::Controls controls{fe::Settings{}};
    controls.key("return", true, g.stage.engine, renderer);
    EXPECT_EQ(controls.takeFrame(0.016, g.stage.engine, renderer).clicks,
              std::vector<std::string>{"/Canvas/LevelComplete/Again"});
    g.click("/Canvas/LevelComplete/Again");
    EXPECT_EQ(g.stage.engine.sceneIndex(), 1);
}

TEST(LevelComplete, TheStartCardLeadsBackToTheHubByButtonHOrEscape) {
    for (const char* key : {"h", "escape"}) {
        LevelPlay g;
        fe::OffscreenTarget target{1280, 720};
        fe::Renderer renderer{target.renderer(), fe::Settings{}, g.stage.engine.log};
        fe::Controls controls{fe::Settings{}};
        renderer.draw(g.stage.engine, {}, 0.016f);
        controls.key(key, true, g.stage.engine, renderer);
        const auto clicks = controls.takeFrame(0.016, g.stage.engine, renderer).clicks;
        ASSERT_EQ(clicks, std::vector<std::string>{"/Canvas/PauseMenu/StartCard/Back"}) << key;
        g.click(clicks[0]);
        EXPECT_EQ(g.stage.engine.sceneIndex(), 0) << key;
    }
}
