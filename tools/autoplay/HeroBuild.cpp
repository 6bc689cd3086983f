#include "HeroBuild.hpp"

#include <algorithm>
#include <climits>

#include "economy/upgradeRules.hpp"
#include "hero/heroStats.hpp"
#include "platform/core/Errors.hpp"
#include "platform/run/Launch.hpp"

namespace autoplay {

namespace {

const std::array<const arcwood::StatUpgradeRule*, 4> rules{&arcwood::healthUpgrade, &arcwood::strengthUpgrade,
                                                           &arcwood::speedUpgrade, &arcwood::manaUpgrade};
const std::array<const arcwood::StatUpgradeRule*, 4> combinedRules{&arcwood::combinedHealth, &arcwood::combinedStrength,
                                                                   &arcwood::combinedSpeed, &arcwood::combinedMana};

int& count(Purchases& p, std::size_t stat) {
    std::array<int*, 4> counts{&p.health, &p.strength, &p.speed, &p.mana};
    return *counts[stat];
}

int countOf(const Purchases& p, std::size_t stat) {
    const std::array<int, 4> counts{p.health, p.strength, p.speed, p.mana};
    return counts[stat];
}

// The price the panel asks now: its starting price while the stat was never bought.
std::int32_t askedPrice(const arcwood::heroStats& hs, const arcwood::StatUpgradeRule& rule) {
    return hs.*rule.tier == 0 && hs.*rule.progress == 0.0f ? rule.startingPrice : hs.*rule.price;
}

// One purchase as the panel makes it, with its price then its tier wrap; returns the price paid.
std::int32_t buy(arcwood::heroStats& hs, const arcwood::StatUpgradeRule& rule) {
    hs.*rule.price = askedPrice(hs, rule);
    const std::int32_t paid = hs.*rule.price;
    arcwood::applyUpgrade(hs, hs.*rule.price, rule);
    arcwood::wrapTier(hs, rule);
    return paid;
}

arcwood::heroStats& recordOf(platform::Launch& probe) {
    auto* hs = probe.engine.findFirst<arcwood::heroStats>();
    if (!hs) throw platform::ContentError("the arena has no heroStats");
    return *hs;
}

}  // namespace

HeroBuilds::HeroBuilds(std::shared_ptr<platform::Content> content, int scene, const std::string& scratch) {
    platform::LaunchOptions options;
    options.scene = scene;
    options.dataDir = scratch;
    probe_ = std::make_unique<platform::Launch>(std::move(content), options);
    newGame_ = arcwood::HeroData(recordOf(*probe_));
}

HeroBuilds::~HeroBuilds() = default;

HeroBuild HeroBuilds::withPurchases(const Purchases& p) {
    arcwood::heroStats& hs = recordOf(*probe_);
    newGame_.copyInto(hs);
    HeroBuild build;
    for (std::size_t stat = 0; stat < rules.size(); ++stat)
        for (int i = 0; i < countOf(p, stat); ++i) {
            const std::int32_t price = buy(hs, *rules[stat]);
            hs.money += price;
            build.spent += price;
        }
    build.bought = p;
    build.save = arcwood::HeroData(hs);
    return build;
}

HeroBuild HeroBuilds::boughtWith(std::int64_t coins, int visits, std::int32_t combinedCost) {
    arcwood::heroStats& hs = recordOf(*probe_);
    newGame_.copyInto(hs);
    HeroBuild build;
    std::int64_t purse = coins;
    // The all-stats page's price in the visit under way; none is under way at first.
    std::int32_t combinedNow = 0;
    bool inVisit = false;
    for (;;) {
        // The cheapest purchase: a stat on its own page, or on the all-stats page in this visit or the next.
        std::int64_t best = INT64_MAX;
        std::size_t bestStat = rules.size();
        int bestWay = 0;  // 0 its own page, 1 the all-stats page now, 2 the all-stats page on a new visit
        for (std::size_t stat = 0; stat < rules.size(); ++stat) {
            if (countOf(build.bought, stat) >= countOf(allUpgrades, stat)) continue;
            const std::array<std::int64_t, 3> ways{askedPrice(hs, *rules[stat]),
                                                   inVisit && combinedCost > 0 ? combinedNow : INT64_MAX,
                                                   visits > 0 && combinedCost > 0 ? combinedCost : INT64_MAX};
            // Speed gains only 5 on the all-stats page, where its own page gives 100.
            const int wayCount = rules[stat] == &arcwood::speedUpgrade ? 1 : 3;
            for (int way = 0; way < wayCount; ++way) {
                const std::int64_t price = ways[static_cast<std::size_t>(way)];
                // At one all-stats price, the stat whose own page asks most gains most from it.
                const bool saves = bestStat < rules.size() && way > 0 && bestWay > 0 && price == best &&
                                   ways[0] > askedPrice(hs, *rules[bestStat]);
                if (price < best || saves) {
                    best = price;
                    bestStat = stat;
                    bestWay = way;
                }
            }
        }
        if (bestStat == rules.size() || best > purse) break;
        if (bestWay == 0) {
            buy(hs, *rules[bestStat]);
        } else {
            if (bestWay == 2) {
                --visits;
                inVisit = true;
                combinedNow = combinedCost;
            }
            arcwood::applyUpgrade(hs, combinedNow, *combinedRules[bestStat]);
            arcwood::wrapTier(hs, *combinedRules[bestStat]);
        }
        hs.money += static_cast<std::int32_t>(best);
        purse -= best;
        build.spent += best;
        ++count(build.bought, bestStat);
    }
    hs.money = static_cast<std::int32_t>(std::min<std::int64_t>(hs.money + purse, INT32_MAX));
    build.save = arcwood::HeroData(hs);
    return build;
}

}  // namespace autoplay
