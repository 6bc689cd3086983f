#include "HeroBuild.hpp"

#include "economy/upgradeRules.hpp"
#include "hero/heroStats.hpp"
#include "platform/core/Errors.hpp"
#include "platform/run/Launch.hpp"

namespace autoplay {

namespace {

const std::array<const arcwood::StatUpgradeRule*, 4> rules{&arcwood::healthUpgrade, &arcwood::strengthUpgrade,
                                                           &arcwood::speedUpgrade, &arcwood::manaUpgrade};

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

HeroBuild HeroBuilds::boughtWith(std::int64_t coins) {
    arcwood::heroStats& hs = recordOf(*probe_);
    newGame_.copyInto(hs);
    HeroBuild build;
    std::int64_t purse = coins;
    for (;;) {
        std::size_t cheapest = rules.size();
        for (std::size_t stat = 0; stat < rules.size(); ++stat) {
            if (countOf(build.bought, stat) >= countOf(allUpgrades, stat)) continue;
            if (cheapest == rules.size() || askedPrice(hs, *rules[stat]) < askedPrice(hs, *rules[cheapest]))
                cheapest = stat;
        }
        if (cheapest == rules.size() || askedPrice(hs, *rules[cheapest]) > purse) break;
        const std::int32_t price = buy(hs, *rules[cheapest]);
        hs.money += price;
        purse -= price;
        build.spent += price;
        ++count(build.bought, cheapest);
    }
    hs.money = static_cast<std::int32_t>(std::min<std::int64_t>(hs.money + purse, INT32_MAX));
    build.save = arcwood::HeroData(hs);
    return build;
}

}  // namespace autoplay
