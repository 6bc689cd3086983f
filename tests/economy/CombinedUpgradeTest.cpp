// The combined upgrade panel: one shared price, silent, no starting price.
#include <gtest/gtest.h>

#include "EconomyScenes.hpp"
#include "economy/upgradeProgras.hpp"
#include "hero/heroStats.hpp"
#include "platform/view/SoundSource.hpp"
#include "platform/widgets/TextLabel.hpp"

using arcwood::heroStats;
using arcwood::upgradeProgras;
using economy_test::frame;
using platform::Stage;

// Drives the panel that sells four hero stats at one shared cost by calling its purchase methods
// directly. Each test picks the starting money and cost, steps once before buying, and then reads
// the outcome from the panel and the record at /Stats. Cost and record must change within the
// call, while labels and progress objects are read only after a further step.
TEST(CombinedUpgrade, AtCostZeroEveryPurchaseIsFreeAndTheCostStaysZero) {
    Stage s(economy_test::combinedScene(R"("money": 0)", 0));
    s.step(1, frame);
    upgradeProgras& panel = s.get<upgradeProgras>("/All");
    panel.upgradeHelth();
    panel.upgradeSpeed();
    panel.upgradeStringth();
    panel.upgradeMana();
    const heroStats& r = s.get<heroStats>("/Stats");
    EXPECT_EQ(panel.cost, 0);
    EXPECT_EQ(r.money, 0);
    EXPECT_EQ(r.health, 25);
    EXPECT_EQ(r.speed, 5);
    EXPECT_EQ(r.strangth, 25);
    EXPECT_EQ(r.mana, 10);
    for (float heroStats::*p : {&heroStats::uphealth, &heroStats::upspeed, &heroStats::upstrangth, &heroStats::upmana})
        EXPECT_EQ(r.*p, 25.0f);
    // No starting price: the record's own prices are neither read nor written.
    EXPECT_EQ(r.healthCost, 0);
}

TEST(CombinedUpgrade, OnePriceServesAllFourAndGrowsByTheBoughtStatsFactor) {
    Stage s(economy_test::combinedScene(R"("money": 400)", 100));
    s.step(1, frame);
    upgradeProgras& panel = s.get<upgradeProgras>("/All");
    panel.upgradeStringth();
    // Strength multiplies the price by 2.5, from 100 to 250; health then multiplies it by 1.5, to
    // 375.
    EXPECT_EQ(panel.cost, 250);
    panel.upgradeHelth();
    EXPECT_EQ(panel.cost, 375);
    const heroStats& r = s.get<heroStats>("/Stats");
    // Each purchase is charged at the price before it grows: 400 - 100 - 250 = 50.
    EXPECT_EQ(r.money, 50);
    panel.upgradeMana();  // 50 is short of 375: refused without a sound
    EXPECT_EQ(r.money, 50);
    EXPECT_EQ(r.mana, 0);
    EXPECT_EQ(panel.cost, 375);
    for (const char* sound : {"/Audio/Confirm", "/Audio/Refuse"})
        EXPECT_EQ(s.get<platform::SoundSource>(sound).playCount(), 0) << sound;
    // The labels show the new price after a frame has run.
    s.step(1, frame);
    for (const char* stat : {"Health", "Strangth", "Speed", "Mana"})
        EXPECT_EQ(s.get<platform::TextLabel>(std::string("/All/") + stat + "/Price").text, "375") << stat;
}

TEST(CombinedUpgrade, SpeedTakesFourteenPurchasesToMaxAndNoLabelIsHidden) {
    // A cost of 0 keeps money from limiting the fourteen purchases.
    Stage s(economy_test::combinedScene(R"("money": 0)", 0));
    s.step(1, frame);
    upgradeProgras& panel = s.get<upgradeProgras>("/All");
    for (int i = 0; i < 14; ++i) {
        panel.upgradeSpeed();
        s.step(1, frame);
    }
    const heroStats& r = s.get<heroStats>("/Stats");
    EXPECT_EQ(r.newUpspeed, 2);
    EXPECT_EQ(r.upspeed, 100.0f);
    // Each purchase adds 5, so fourteen give 70, including those that move on to a new level.
    EXPECT_EQ(r.speed, 70);
    EXPECT_FALSE(s.object("/All/Speed/D0").activeSelf());
    EXPECT_TRUE(s.object("/All/Speed/D2").activeSelf());
    EXPECT_TRUE(s.object("/All/Speed/D3").activeSelf());
    EXPECT_TRUE(s.object("/All/Speed/Price").activeSelf());
    // Health was never bought here, so its markers stay in their starting state and show that
    // speed's progress does not spill over.
    EXPECT_FALSE(s.object("/All/Health/D3").activeSelf());
    EXPECT_TRUE(s.object("/All/Health/D0").activeSelf());
}
