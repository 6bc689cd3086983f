// The four per-stat upgrade panels: growing prices, the starting price, tiers, the maxed state.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "EconomyScenes.hpp"
#include "hero/heroStats.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Image.hpp"
#include "platform/view/SoundSource.hpp"
#include "platform/widgets/TextLabel.hpp"

using arcwood::heroStats;
using economy_test::frame;
using platform::Stage;

namespace {

// One panel's names and expected numbers. The pointers to members let a single test body reach the
// right field of the record, as in record(s).*c.price, so the four panels run through the same
// checks.
struct StatCase {
    const char* panel;
    const char* cls;
    const char* operation;
    std::int32_t heroStats::*stat;
    float heroStats::*progress;
    std::int32_t heroStats::*tier;
    std::int32_t heroStats::*price;
    float step;
    std::int32_t gain;
    // The price before each purchase, first to fifth. Each follows from the one before by price /
    // 2 * factor with the division rounded down first: mana 15 / 2 = 7, 7 * 3 = 21. The factor is
    // 3 for health and mana, 4 for speed and 5 for strength.
    std::vector<std::int32_t> prices;
    // The purchase that fills tier 2 to 100. A tier wraps only once progress passes 100, so a step
    // of 25 takes 5 + 5 + 4 = 14 purchases and a step of 20 takes 6 + 6 + 5 = 17.
    int maxedAt;
};

// Built once and shared. Tests pick cases by position, health at 0 and strength at 3, so the order
// has to stay.
const std::vector<StatCase>& stats() {
    static const std::vector<StatCase> cases{
        {"Health",
         "healthUp",
         "upgradeHelth",
         &heroStats::health,
         &heroStats::uphealth,
         &heroStats::newUphealth,
         &heroStats::healthCost,
         25,
         25,
         {25, 36, 54, 81, 120},
         14},
        {"Mana",
         "manaUp",
         "upgradeMana",
         &heroStats::mana,
         &heroStats::upmana,
         &heroStats::newUpmana,
         &heroStats::manaCost,
         25,
         10,
         {10, 15, 21, 30, 45},
         14},
        {"Speed",
         "speedUp",
         "upgradeSpeed",
         &heroStats::speed,
         &heroStats::upspeed,
         &heroStats::newUpspeed,
         &heroStats::speedCost,
         20,
         100,
         {15, 28, 56, 112, 224},
         17},
        {"Strength",
         "strenthUp",
         "upgradeStringth",
         &heroStats::strangth,
         &heroStats::upstrangth,
         &heroStats::newUpstrangth,
         &heroStats::strangthCost,
         25,
         25,
         {25, 60, 150, 375, 935},
         14},
    };
    return cases;
}

heroStats& record(Stage& s) { return s.get<heroStats>("/Stats"); }

// Calls the purchase by its registered name on the panel object's first component, without running
// a frame. Whatever the panel does in its tick is seen only after a following step.
void buy(Stage& s, const StatCase& c) {
    platform::Component& panel = *s.object(std::string("/") + c.panel).components().front();
    panel.classInfo().operation(c.operation)->call(panel);
}

int plays(const Stage& s, const char* sound) {
    return s.get<platform::SoundSource>(std::string("/Audio/") + sound).playCount();
}

bool shown(const Stage& s, const std::string& path) { return s.object(path).activeSelf(); }

}  // namespace

TEST(StatUpgrade, PricesGrowByHalfTimesTheFactorFromTheStartingPrice) {
    for (const StatCase& c : stats()) {
        Stage s(
            economy_test::upgradeScene(R"("money": 1000000, "health": 100, "mana": 50, "speed": 2, "strangth": 10)"));
        // The first tick puts the panel's starting price into the record, so it has to run before
        // the first price is checked.
        s.step(1, frame);
        for (std::size_t k = 0; k < c.prices.size(); ++k) {
            // Stops at the first wrong price, since the later ones are worked out from it. The
            // label is checked a tick later because the tick writes it.
            ASSERT_EQ(record(s).*c.price, c.prices[k]) << c.panel << " purchase " << k + 1;
            s.step(1, frame);
            EXPECT_EQ(s.get<platform::TextLabel>(std::string("/") + c.panel + "/L1").text, std::to_string(c.prices[k]));
            buy(s, c);
        }
    }
}

TEST(StatUpgrade, MoneyEqualToThePriceBuysAndOneBelowIsRefused) {
    for (const StatCase& c : stats()) {
        const std::int32_t first = c.prices[0];
        // Both sides of the limit: for health, 25 coins buy and leave 0, while 24 are refused and
        // leave price, stat and progress alone. The stats start at 0 here, so a purchase leaves
        // exactly the gain.
        for (const std::int32_t money : {first, first - 1}) {
            Stage s(economy_test::upgradeScene(R"("money": )" + std::to_string(money)));
            s.step(1, frame);
            buy(s, c);
            const heroStats& r = record(s);
            const bool bought = money == first;
            EXPECT_EQ(r.money, bought ? 0 : money) << c.panel;
            EXPECT_EQ(r.*c.progress, bought ? c.step : 0.0f) << c.panel;
            EXPECT_EQ(r.*c.stat, bought ? c.gain : 0) << c.panel;
            EXPECT_EQ(r.*c.price, bought ? c.prices[1] : first) << c.panel;
            EXPECT_EQ(plays(s, "Confirm"), bought ? 1 : 0) << c.panel;
            EXPECT_EQ(plays(s, "Refuse"), bought ? 0 : 1) << c.panel;
        }
    }
}

TEST(StatUpgrade, AFullTierWrapsAtTheNextTickAfterTheBarShowsTheOverflow) {
    Stage s(economy_test::upgradeScene(R"("money": 1000000)"));
    const StatCase& health = stats()[0];
    s.step(1, frame);
    // No frame runs between the five purchases, so progress climbs to 5 * 25 = 125 without a wrap
    // and the next tick meets the overflow.
    for (int i = 0; i < 5; ++i) buy(s, health);
    EXPECT_EQ(record(s).uphealth, 125.0f);
    s.step(1, frame);
    // The bar is drawn from the value before the wrap; the image holds fills to 0..1.
    EXPECT_EQ(s.get<platform::Image>("/Health/Bar").fillAmount(), 1.0f);
    EXPECT_EQ(record(s).uphealth, 0.0f);
    EXPECT_EQ(record(s).newUphealth, 1);
    EXPECT_FALSE(shown(s, "/Health/D0"));
    EXPECT_TRUE(shown(s, "/Health/D1"));
    s.step(1, frame);
    EXPECT_EQ(s.get<platform::Image>("/Health/Bar").fillAmount(), 0.0f);
    // The start of tier 1 keeps the price: the starting price is only for a stat never bought.
    EXPECT_EQ(record(s).healthCost, 120 / 2 * 3);
}

TEST(StatUpgrade, TheMaxedPurchaseHidesTheLastBuyButtonForGoodAndLaterPurchasesStillCount) {
    for (const StatCase& c : stats()) {
        Stage s(economy_test::upgradeScene(R"("money": 2000000000)"));
        s.step(1, frame);
        const std::string p = std::string("/") + c.panel;
        // A tick after each purchase lets a full tier wrap before the next one, and the last
        // display has to stay hidden until the purchase numbered maxedAt.
        for (int i = 1; i <= c.maxedAt; ++i) {
            buy(s, c);
            s.step(1, frame);
            if (i < c.maxedAt) {
                ASSERT_FALSE(shown(s, p + "/D3")) << c.panel << " purchase " << i;
            }
        }
        EXPECT_EQ(record(s).*c.tier, 2) << c.panel;
        EXPECT_EQ(record(s).*c.progress, 100.0f) << c.panel;
        EXPECT_TRUE(shown(s, p + "/D2")) << c.panel;
        EXPECT_TRUE(shown(s, p + "/D3")) << c.panel;
        EXPECT_FALSE(shown(s, p + "/D0")) << c.panel;
        EXPECT_FALSE(shown(s, p + "/D2/Buy")) << c.panel;
        // One more (a script can still call it): tier 3, displays as they were, the stat still rising.
        const std::int32_t stat = record(s).*c.stat;
        buy(s, c);
        // The first tick wraps into tier 3; the second starts with that tier and still has to
        // leave the displays alone.
        s.step(2, frame);
        EXPECT_EQ(record(s).*c.tier, 3) << c.panel;
        EXPECT_EQ(record(s).*c.stat, stat + c.gain) << c.panel;
        EXPECT_TRUE(shown(s, p + "/D2")) << c.panel;
        EXPECT_TRUE(shown(s, p + "/D3")) << c.panel;
        EXPECT_FALSE(shown(s, p + "/D2/Buy")) << c.panel;
    }
}

TEST(StatUpgrade, ASavedPriceIsForcedToTheStartOnlyWhileTheStatWasNeverBought) {
    struct Case {
        const char* stats;
        std::int32_t expected;
    };
    // Only tier 0 with progress 0 counts as never bought. Tier 1 with progress 0 is what a wrap
    // leaves behind, so its price of 999 is kept, as it is for progress 50 in tier 0.
    for (const Case c : {Case{R"("newUphealth": 0, "uphealth": 0, "healthCost": 999)", 25},
                         Case{R"("newUphealth": 1, "uphealth": 0, "healthCost": 999)", 999},
                         Case{R"("newUphealth": 0, "uphealth": 50, "healthCost": 999)", 999}}) {
        Stage s(economy_test::upgradeScene(c.stats));
        s.step(1, frame);
        EXPECT_EQ(record(s).healthCost, c.expected) << c.stats;
        s.step(1, frame);
        EXPECT_EQ(s.get<platform::TextLabel>("/Health/D2/Buy").text, std::to_string(c.expected)) << c.stats;
    }
}

TEST(StatUpgrade, ATierOutsideZeroToTwoLeavesTheDisplaysAsArranged) {
    Stage s(economy_test::upgradeScene(R"("newUphealth": -1, "uphealth": 10)"));
    s.step(2, frame);
    for (const char* d : {"/Health/D0", "/Health/D1", "/Health/D2", "/Health/D3", "/Health/D2/Buy"})
        EXPECT_TRUE(shown(s, d)) << d;
}

TEST(StatUpgrade, ThePriceStopsAtTheTopOfTheRangeInsteadOfWrapping) {
    // About twenty strength purchases pass the 32-bit range.
    Stage s(economy_test::upgradeScene(R"("money": 2147483647, "newUpstrangth": 3)"));
    heroStats& r = record(s);
    r.strangthCost = 1'000'000'000;
    // 1,000,000,000 / 2 * 5 would be 2,500,000,000, above INT32_MAX at 2,147,483,647, so the price
    // is held at the top. The purse is charged the old price, not the new one.
    buy(s, stats()[3]);
    EXPECT_EQ(r.strangthCost, INT32_MAX);
    EXPECT_EQ(r.money, 1'147'483'647);
    buy(s, stats()[3]);
    EXPECT_EQ(r.strangthCost, INT32_MAX);
    EXPECT_EQ(r.money, 1'147'483'647) << "the saturated price is more than the purse";
}
