// The game's own hub and level with the advert corner: the bonuses reach the arena, outlive
// scene changes and end with the process, while what the offers granted is saved.
#include <gtest/gtest.h>

#include <filesystem>
#include "TempFolder.hpp"
#include "ads/AdsScenes.hpp"
#include "hero/health.hpp"
#include "hero/heroStats.hpp"
#include "hero/mana.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "platform/widgets/TextLabel.hpp"

using namespace ads_testing;

namespace {

/// A new game's hub, or a later run's on the data folder it left.
struct Game : HubPlay {
    explicit Game(const std::string& dataFolder = {}) : HubPlay(Player::newcomer, dataFolder) {}
    /// Waits for the advert, starts it from a hub button and watches it to the end.
    void watchFrom(const std::string& button) {
        waitForAdvert();
        click(button);
        advert(stage, R"({"finish": "finished"})");
        stage.step();
    }
    void waitForAdvert() {
        // The limit turns an advert that never loads into a failed check instead of an endless
        // loop. A load takes about 70 frames, so 120 leaves room.
        for (int i = 0; i < 120 && !stage.engine.adverts().isReady("rewardedVideo"); ++i) stage.step();
        // A fatal check in a helper returns from the helper only; the calling test carries on
        // after it.
        ASSERT_TRUE(stage.engine.adverts().isReady("rewardedVideo"));
        stage.step();  // the buttons hear of it at the start of the next frame
    }
    void toLevelAndBack() {
        click("/Canvas/Arena");
        stage.step();
        click("/Canvas/PauseMenu/StartCard/Start");
        // Ends the level by calling the health bar's own operation, so no fight has to be lost
        // first. Scene 0 is the hub, which the check below relies on.
        call(stage, "/Canvas/HealthBar", "health", "theEnd");
        stage.step(2);
        ASSERT_EQ(stage.engine.sceneIndex(), 0);
    }
    arcwood::heroStats& stats() { return stage.get<arcwood::heroStats>("/Stats"); }
};

}  // namespace

TEST(AdvertsInTheGame, EveryAdvertButtonOfTheHubNamesTheSameGameIdentifier) {
    Game g;
    const platform::Json dump = g.stage.engine.adverts().state(g.stage.engine);
    EXPECT_EQ(dump["listeners"], 5) << "the four advert buttons and the note that tells a failure";
    EXPECT_FALSE(dump["gameId"].get<std::string>().empty());
    for (const char* b : {"Watch", "MaxHealth", "MaxMana", "Speed"}) {
        const platform::Object& o = g.stage.object(std::string("/Canvas/Adverts/") + b);
        // The buttons carry different behaviours, so the field is looked up by name on each
        // component, and a component without it, such as the Button itself, is passed over.
        for (const auto& c : o.components()) {
            if (const platform::FieldInfo* f = c->classInfo().field("gameId")) {
                EXPECT_EQ(f->save(*c), dump["gameId"]) << b;
            }
        }
    }
}

TEST(AdvertsInTheGame, BonusesReachTheArenaAndOutliveSceneChangesButNotTheProcess) {
    // Declared outside the inner block because the second game reads from it after the first has
    // ended.
    const TempFolder keptFolder{"arcwood-adverts-kept"};
    const std::string kept = keptFolder.string();
    {
        // The block ends the first game before the second is built, which stands in for leaving
        // the program and starting it again.
        Game g;
        g.click("/Canvas/StartCard");
        EXPECT_FALSE(g.stage.get<platform::Button>("/Canvas/Adverts/MaxHealth").interactable);
        g.watchFrom("/Canvas/Adverts/MaxHealth");
        g.watchFrom("/Canvas/Adverts/Speed");
        // Showing an advert uses it up, so the offer has to wait for the next one to load.
        g.waitForAdvert();
        // The offer is called directly because the picker would choose one at random, and this
        // test needs the coins.
        call(g.stage, "/Canvas/Adverts/OfferMenu/Coins/Watch", "adsCoin", "ShowRewardedAd");
        g.stage.step();
        advert(g.stage, R"({"finish": "finished"})");
        g.stage.step();
        EXPECT_EQ(g.stats().money, 100);
        EXPECT_EQ(g.stage.get<platform::TextLabel>("/Canvas/Adverts/Bonus").text,
                  "Advert bonus:\n+50 max health\n+200 speed");

        g.click("/Canvas/Arena");
        g.stage.step();
        g.click("/Canvas/PauseMenu/StartCard/Start");
        // The 50 from the advert comes on top of a base of 100. Mana had no advert and stays at
        // 50.
        EXPECT_EQ(g.stage.get<arcwood::health>("/Canvas/HealthBar").maxHealth, 150.0f);
        EXPECT_EQ(arcwood::health::HP, 150.0f);
        EXPECT_EQ(arcwood::mana::MP, 50.0f);
        EXPECT_EQ(g.stage.get<platform::TextLabel>("/Canvas/AdvertBonus").text,
                  "Advert bonus:\n+50 max health\n+200 speed");
        // 70 frames cover one load, so the advert is ready by the time the hub is back.
        g.stage.step(70);  // meanwhile the next advert loads
        call(g.stage, "/Canvas/HealthBar", "health", "theEnd");
        g.stage.step(2);

        // The corner's buttons begin enabled on a later visit: the advert is still ready.
        EXPECT_TRUE(g.stage.get<platform::Button>("/Canvas/Adverts/MaxHealth").interactable);
        EXPECT_EQ(arcwood::health::adsHealth, 50.0f);
        g.stage.step();
        // Taken while the first game is still running. With no options given, copy takes the files
        // directly in the folder and does not go down into subfolders.
        std::filesystem::copy(g.stage.engine.dataFolder, kept);
    }
    Game again(kept);
    // The two kinds of reward part here: the bonus is a static value and begins again at 0, while
    // the coins were in the saved data. The button is greyed because the service has to load its
    // advert afresh.
    EXPECT_EQ(arcwood::health::adsHealth, 0.0f);
    EXPECT_EQ(again.stats().money, 100);
    EXPECT_FALSE(again.stage.get<platform::Button>("/Canvas/Adverts/MaxHealth").interactable);
}

TEST(AdvertsInTheGame, AHubVisitedThreeTimesStillGrantsOncePerAdvert) {
    Game g;
    g.click("/Canvas/StartCard");
    // Each return builds the hub's buttons again, so the hub has been loaded four times by the
    // end. Listeners left behind would number 20 instead of 5, and one advert could then pay 4 x
    // 50 = 200 health.
    for (int visit = 0; visit < 3; ++visit) g.toLevelAndBack();
    g.click("/Canvas/StartCard");
    g.watchFrom("/Canvas/Adverts/MaxHealth");
    EXPECT_EQ(arcwood::health::adsHealth, 50.0f);
    EXPECT_EQ(g.stage.engine.adverts().state(g.stage.engine)["listeners"], 5) << "four buttons and the note, once";
}

TEST(AdvertsInTheGame, TheOfferButtonShowsOneOfferAndCloseHidesIt) {
    Game g;
    g.click("/Canvas/StartCard");
    g.click("/Canvas/Adverts/Offer");
    EXPECT_TRUE(g.stage.object("/Canvas/Adverts/OfferMenu").activeInHierarchy());
    int offers = 0;
    // Each offer's own flag adds 0 or 1. Which offer is drawn is left to chance, so only the count
    // can be checked.
    for (const char* o : {"Coins", "Jems", "HealthPotion", "ManaPotion"})
        offers += g.stage.object(std::string("/Canvas/Adverts/OfferMenu/") + o).activeSelf();
    EXPECT_EQ(offers, 1);
    g.click("/Canvas/Adverts/OfferMenu/Close");
    EXPECT_FALSE(g.stage.object("/Canvas/Adverts/OfferMenu").activeInHierarchy());
}
