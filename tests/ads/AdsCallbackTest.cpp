// The advert offers of the callback family and the pending rewards, through the frame loop with
// the service driven by script steps.
#include <gtest/gtest.h>

#include "ads/AdsScenes.hpp"
#include "ads/addingWithAds.hpp"
#include "ads/adsJem.hpp"
#include "hero/health.hpp"
#include "hero/heroStats.hpp"

using namespace ads_testing;

namespace {

using Level = platform::Log::Level;

// Whole logs are compared through this equality, so a missing, extra or reordered line fails a
// test just as a wrong word or level does.
struct Line {
    Level level;
    std::string text;
    bool operator==(const Line&) const = default;
};

// Keeps just the level and the text, in the order written, so a test can state the expected log as
// a plain list.
std::vector<Line> logOf(const platform::Stage& s) {
    std::vector<Line> out;
    for (const auto& l : s.engine.log.lines()) out.push_back({l.level, l.text});
    return out;
}

// The four counters the offers can raise. Comparing them together shows that a reward reached its
// own counter and left the other three alone.
struct Record {
    std::int32_t money, jem, potionHP, potionMP;
    bool operator==(const Record&) const = default;
};

Record recordOf(platform::Stage& s) {
    const auto& h = s.get<arcwood::heroStats>("/Stats");
    return {h.money, h.jem, h.potionHP, h.potionMP};
}

/// The scene with "rewardedVideo" ready, after an offer was watched to the given end.
void watch(platform::Stage& s, const std::string& offer, const std::string& behaviour, const std::string& result) {
    // The order matters: the first frame lets the scene begin and start the service, the advert
    // must be ready before the offer is called, and the show must have begun before a result can
    // end it. The last frame leaves time for the reward to be counted.
    s.step();
    advert(s, R"({"ready": "rewardedVideo"})");
    s.step();
    call(s, offer, behaviour, "ShowRewardedAd");
    s.step();
    advert(s, R"({"finish": ")" + result + R"("})");
    s.step();
}

}  // namespace

TEST(AdsCallback, EachOfferWatchedToTheEndLogsAndGrantsItsReward) {
    struct Case {
        const char* object;
        const char* behaviour;
        Record expected;
    };
    const Case cases[] = {
        {"/Coin", "adsCoin", {100, 0, 0, 0}},
        {"/Jem", "adsJem", {0, 5, 0, 0}},
        {"/HpPotion", "adsHpPotion", {0, 0, 1, 0}},
        {"/MpPotion", "adsMpPotion", {0, 0, 0, 1}},
    };
    // A new stage for each case starts the counters at zero and the log empty, so each expected
    // value is one reward alone, such as 100 coins from "/Coin".
    for (const Case& c : cases) {
        platform::Stage s(advertScene());
        watch(s, c.object, c.behaviour, "finished");
        EXPECT_EQ(recordOf(s), c.expected) << c.behaviour;
        EXPECT_EQ(logOf(s), (std::vector<Line>{{Level::Info, "The ad was successfully shown."}})) << c.behaviour;
        // One advert, one reward: no advert button heard of the offer's show.
        EXPECT_EQ(arcwood::health::adsHealth, 0.0f) << c.behaviour;
    }
}

TEST(AdsCallback, SkippedAndFailedOffersLogTheirWordsAndGrantNothing) {
    struct Case {
        const char* result;
        Line line;
    };
    const Case cases[] = {
        {"skipped", {Level::Info, "The ad was skipped before reaching the end."}},
        {"failed", {Level::Error, "The ad failed to be shown."}},
    };
    for (const Case& c : cases) {
        platform::Stage s(advertScene());
        watch(s, "/Coin", "adsCoin", c.result);
        EXPECT_EQ(recordOf(s), (Record{0, 0, 0, 0})) << c.result;
        EXPECT_EQ(logOf(s), std::vector<Line>{c.line}) << c.result;
    }
}

TEST(AdsCallback, AnOfferBeforeTheAdvertIsReadyDoesNothingAndLogsNothing) {
    // No advert button is in this scene, and it is the buttons that carry the game identifier that
    // starts the service.
    platform::Stage s(R"({"objects": [
      {"name": "Stats", "tag": "heroStats", "components": {"heroStats": {}}},
      {"name": "Coin", "components": {"adsCoin": {"hs": "/Stats"}}}]})");
    s.step();
    call(s, "/Coin", "adsCoin", "ShowRewardedAd");  // nothing has started the service
    // Longer than a load and a whole advert together, about 70 and 310 frames in the listener
    // tests, so a late show or a late reward would be seen here.
    s.step(400);
    EXPECT_FALSE(s.engine.adverts().showing());
    EXPECT_EQ(recordOf(s).money, 0);
    EXPECT_TRUE(s.engine.log.lines().empty());
}

TEST(AdsCallback, WithoutARecordTheLineIsStillWrittenAndNothingGranted) {
    platform::Stage s(advertScene());
    // The reference is cleared after loading, so the behaviour meets the empty record only when
    // its reward is due.
    s.get<arcwood::adsJem>("/Jem").hs = {};
    watch(s, "/Jem", "adsJem", "finished");
    // Stops the test here when the log is empty, since the next line reads its first entry.
    ASSERT_FALSE(s.engine.log.lines().empty());
    EXPECT_EQ(s.engine.log.lines()[0].text, "The ad was successfully shown.");
    EXPECT_EQ(recordOf(s), (Record{0, 0, 0, 0}));
}

TEST(AdsCallback, AnOfferWhoseBehaviourIsGoneBeforeTheEndIsNeverCalled) {
    platform::Stage s(advertScene());
    s.step();
    advert(s, R"({"ready": "rewardedVideo"})");
    s.step();
    call(s, "/Coin", "adsCoin", "ShowRewardedAd");
    // The offer goes after its show was asked for and before the result arrives, which is when a
    // callback to it would reach a dead object.
    s.engine.destroy(s.object("/Coin"));
    s.step();
    advert(s, R"({"finish": "finished"})");
    s.step();
    EXPECT_EQ(recordOf(s).money, 0);
    EXPECT_TRUE(s.engine.log.lines().empty());
}

TEST(AddingWithAds, CoinAndManaPotionRaisedTogetherAreGrantedOnOneTickAndLowered) {
    // Starting above zero shows that rewards are added to what is there: 7 + 100 coins is 107, and
    // 2 + 1 mana potions is 3.
    platform::Stage s(advertScene(R"("money": 7, "potionMP": 2)"));
    s.step();
    scriptStep(s, R"("static": [{"key": "addingWithAds.coin", "value": true},
                                {"key": "addingWithAds.manaPotion", "value": true}])");
    s.step();
    EXPECT_EQ(recordOf(s), (Record{107, 0, 0, 3}));
    EXPECT_FALSE(arcwood::addingWithAds::coin);
    EXPECT_FALSE(arcwood::addingWithAds::manaPotion);
    // Three more frames would grant again if either flag were still raised.
    s.step(3);
    EXPECT_EQ(recordOf(s), (Record{107, 0, 0, 3}));
}

TEST(AddingWithAds, ARewardAtTheTopOfTheCounterStaysThere) {
    // 2147483600 + 100 would pass the largest 32-bit value by 53, and the jems are already at it,
    // so both sums have to stop at 2147483647.
    platform::Stage s(advertScene(R"("money": 2147483600, "jem": 2147483647)"));
    s.step();
    arcwood::addingWithAds::coin = arcwood::addingWithAds::jem = true;
    s.step();
    EXPECT_EQ(recordOf(s), (Record{2147483647, 2147483647, 0, 0}));
}
