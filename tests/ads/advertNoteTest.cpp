// The advert corner of the game's own hub says when no advert is ready and when one failed, for a
// player who cannot tell a greyed button from a tap that missed.
#include <gtest/gtest.h>

#include "ads/AdsScenes.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "platform/widgets/TextLabel.hpp"

TEST(advertNote, TheCornerSaysWhileNoAdvertIsReadyAndAfterOneFailed) {
    HubPlay g(Player::newcomer);
    auto note = [&] { return g.stage.get<platform::TextLabel>("/Canvas/Adverts/Note").text; };
    EXPECT_EQ(note(), "No advert ready yet");
    for (int i = 0; i < 120 && !g.stage.engine.adverts().isReady("rewardedVideo"); ++i) g.stage.step();
    g.stage.step();
    EXPECT_EQ(note(), "");
    g.click("/Canvas/StartCard");
    g.click("/Canvas/Adverts/Watch");
    EXPECT_EQ(note(), "") << "an advert showing is no refusal";
    ads_testing::advert(g.stage, R"({"error": "The network is down."})");
    ads_testing::advert(g.stage, R"({"finish": "failed"})");
    g.stage.step(2);
    EXPECT_EQ(note(), "The advert failed");
    g.stage.step(170);
    EXPECT_EQ(note(), "The advert failed");
    g.stage.step(20);
    EXPECT_NE(note(), "The advert failed") << "three seconds later";
}
