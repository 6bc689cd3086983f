// Hero builds are bought at the upgrade panels' own prices and rules.
#include <gtest/gtest.h>

#include "TempFolder.hpp"
#include "autoplay/HeroBuild.hpp"
#include "platform/content/Content.hpp"
#include "platform/run/Simulator.hpp"

namespace {

// Buys builds in two ways, from fixed purchase counts with withPurchases and from a sum of coins
// with boughtWith, and compares the saves with a new game's. Both report what was spent, so one
// can check the other. The order of the members matters: folder is constructed first because
// builds takes its path, and it is destroyed last.
struct Builds {
    TempFolder folder{"arcwood-builds"};
    autoplay::HeroBuilds builds{platform::Content::load(platform::defaultContentFolder()), 1, folder.path().string()};
};

}  // namespace

TEST(HeroBuilds, AllUpgradesReachEveryMaxedDisplay) {
    Builds b;
    const autoplay::HeroBuild full = b.builds.withPurchases(autoplay::allUpgrades);
    const arcwood::HeroData& s = full.save;
    for (const auto& [tier, progress] : {std::pair{s.newUphealth, s.uphealth},
                                         {s.newUpstrangth, s.upstrangth},
                                         {s.newUpspeed, s.upspeed},
                                         {s.newUpmana, s.upmana}}) {
        // A maxed display means the last tier, 2, with its progress full at 100, so both values
        // are checked for each stat.
        EXPECT_EQ(tier, 2);
        EXPECT_EQ(progress, 100.0f);
    }
    const arcwood::HeroData& fresh = b.builds.newGame();
    // Every purchase adds a fixed amount: 14 times 25 gives 350 health, and 17 times 100 gives
    // 1700 speed.
    EXPECT_EQ(s.health, fresh.health + 14 * 25);
    EXPECT_EQ(s.strangth, fresh.strangth + 14 * 25);
    EXPECT_EQ(s.speed, fresh.speed + 17 * 100);
    EXPECT_EQ(s.mana, fresh.mana + 14 * 10);
    EXPECT_EQ(s.money, fresh.money) << "a build is paid for, not taken from the purse";
}

TEST(HeroBuilds, FirstPurchasesPayTheStartingPrices) {
    Builds b;
    // The counts stand in the order health, strength, speed, mana, so one of each costs 75.
    EXPECT_EQ(b.builds.withPurchases({1, 1, 1, 1}).spent, 25 + 25 + 15 + 10);
    // Strength's prices: 25, 60, 150.
    EXPECT_EQ(b.builds.withPurchases({0, 3, 0, 0}).spent, 25 + 60 + 150);
}

TEST(HeroBuilds, CoinsBuyTheCheapestUpgradesAndKeepTheChange) {
    Builds b;
    // The small sums sit around the cheapest first price, mana's 10: 9 coins are one short and 10
    // pay it exactly.
    for (std::int64_t coins : {0, 9, 10, 100, 1000, 50000}) {
        const autoplay::HeroBuild build = b.builds.boughtWith(coins);
        EXPECT_LE(build.spent, coins);
        EXPECT_EQ(build.save.money, b.builds.newGame().money + coins - build.spent) << coins;
        // What is left buys nothing more: one more purchase of any stat short of its maxed display
        // goes over the coins.
        const int maxed[] = {autoplay::allUpgrades.health, autoplay::allUpgrades.strength, autoplay::allUpgrades.speed,
                             autoplay::allUpgrades.mana};
        for (int stat = 0; stat < 4; ++stat) {
            autoplay::Purchases next = build.bought;
            // The pointers lead into the copy, so raising one count leaves build.bought as it was
            // for the next stat.
            int* counts[] = {&next.health, &next.strength, &next.speed, &next.mana};
            if (*counts[stat] == maxed[stat]) continue;
            ++*counts[stat];
            // withPurchases prices the whole list from a new game, so its total compares directly
            // with the coins. With 9 coins nothing is bought, and one mana purchase totals 10.
            EXPECT_GT(b.builds.withPurchases(next).spent, coins) << coins << " coins, stat " << stat;
        }
    }
    EXPECT_EQ(b.builds.boughtWith(10).bought, (autoplay::Purchases{0, 0, 0, 1}));
}

TEST(HeroBuilds, EachHubVisitOffersTheAllStatsPriceAfresh) {
    Builds b;
    const std::int64_t coins = 20000;
    const autoplay::HeroBuild ownPages = b.builds.boughtWith(coins);
    const autoplay::HeroBuild threeVisits = b.builds.boughtWith(coins, 3, 1000);
    EXPECT_LE(threeVisits.spent, coins);
    EXPECT_GT(threeVisits.bought.strength, ownPages.bought.strength);
    // Strength gained over several visits still has to match the count, at 25 for each purchase.
    EXPECT_EQ(threeVisits.save.strangth, b.builds.newGame().strangth + 25 * threeVisits.bought.strength);
    EXPECT_EQ(threeVisits.bought.speed, ownPages.bought.speed) << "speed is bought on its own page";
}
