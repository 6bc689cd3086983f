// What a new player sees and hears around the fight: the title card only at the first start,
// a hurt hero flashing with its cue, and a sound for each pickup.
#include <gtest/gtest.h>

#include "hero/health.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "platform/view/SoundSource.hpp"
#include "platform/view/SpriteRenderer.hpp"

TEST(FirstPlay, TheTitleCardShowsOnlyAtTheFirstStartOfTheGame) {
    platform::Stage s{platform::Content::load(platform::defaultContentFolder()), 0};
    s.useTemporaryDataFolder();
    s.step();
    EXPECT_TRUE(s.object("/Canvas/StartCard").activeInHierarchy());
    s.get<platform::Button>("/Canvas/StartCard").click();
    s.step();
    s.get<platform::Button>("/Canvas/Arena").click();
    s.step(2);
    ASSERT_EQ(s.engine.sceneIndex(), 1);
    s.get<platform::Button>("/Canvas/PauseMenu/StartCard/Back").click();
    s.step(2);
    ASSERT_EQ(s.engine.sceneIndex(), 0);
    EXPECT_FALSE(s.object("/Canvas/StartCard").activeInHierarchy());
    EXPECT_TRUE(s.object("/Canvas/Arena").activeInHierarchy());
}

TEST(FirstPlay, AHurtHeroFlashesAndItsCuePlays) {
    LevelPlay g;
    g.start();
    const auto& sprite = g.stage.get<platform::SpriteRenderer>("/Hero");
    const platform::Color own = sprite.color;
    const auto& cue = g.stage.get<platform::SoundSource>("/Audio/Hurt");
    arcwood::health::HP -= 10.0f;
    g.stage.step();
    EXPECT_EQ(cue.playCount(), 1);
    int flashed = 0;
    for (int i = 0; i < 12; ++i, g.stage.step()) flashed += sprite.color != own ? 1 : 0;
    EXPECT_GT(flashed, 3);
    g.stage.step(20);
    EXPECT_EQ(sprite.color, own);   // the flash is over
    EXPECT_EQ(cue.playCount(), 1);  // healing is not hurting
}

TEST(FirstPlay, CoinsAndPotionsMakeAPickupSound) {
    LevelPlay g;
    g.start();
    const auto& coin = g.stage.get<platform::SoundSource>("/Audio/Coin");
    const auto& potion = g.stage.get<platform::SoundSource>("/Audio/Pickup");
    g.stage.object("/Hero").setPosition(g.stage.object("/Coins/Coin1").position());
    g.stage.step(3);
    EXPECT_EQ(coin.playCount(), 1);
    g.stage.object("/Hero").setPosition(g.stage.object("/HealthPotion").position());
    g.stage.step(3);
    EXPECT_EQ(potion.playCount(), 1);
}
