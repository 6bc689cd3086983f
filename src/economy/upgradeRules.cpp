/*
 * Carries out purchases and refreshes for the upgrade panels. Each step reaches the record through
 * the member pointers of a rule, so one piece of code serves every stat. A purchase changes money,
 * progress, price and stat at once, while the tier changes only when a later refresh finds the
 * progress above its limit.
 */
#include "economy/upgradeRules.hpp"

#include <string>

#include "hero/recordMath.hpp"
#include "platform/core/GuardedStep.hpp"

namespace arcwood {

namespace {

constexpr float fullTier = 100.0f;
constexpr std::int32_t lastTier = 2;
constexpr int displaysPerPanel = 4;

}  // namespace

// Halving first drops an odd coin: a price of 25 with factor 3 becomes 12, then 36, where
// multiplying first would give 37.
std::int32_t grownPrice(std::int32_t price, std::int32_t factor) {
    // C++ division truncates toward zero as the price rule wants; only the product can overflow.
    return multiplySaturating(price / 2, factor);
}

void applyUpgrade(heroStats& hs, std::int32_t& price, const StatUpgradeRule& rule) {
    // The money must go before the price grows below, since price is a reference and would already
    // hold the next purchase's amount.
    hs.money = addSaturating(hs.money, -static_cast<std::int64_t>(price));
    // The rules step by 25 or 20, whole numbers that a float adds exactly from 0, so progress can
    // land on exactly 100 as isMaxed requires.
    hs.*rule.progress += rule.progressStep;
    price = grownPrice(price, rule.priceFactor);
    hs.*rule.stat = addSaturating(hs.*rule.stat, rule.statGain);
}

bool wrapTier(heroStats& hs, const StatUpgradeRule& rule) {
    // Exactly 100 stays in its tier. In steps of 25 the fifth purchase reaches 125 and wraps; the
    // excess 25 is dropped, not carried over.
    if (!(hs.*rule.progress > fullTier)) return false;
    hs.*rule.progress = 0.0f;
    hs.*rule.tier = addSaturating(hs.*rule.tier, 1);
    return true;
}

bool showTierDisplay(const platform::List<platform::ObjectRef>& displays, std::int32_t tier) {
    if (tier < 0 || tier > lastTier) return false;
    for (int i = 0; i < displaysPerPanel; ++i) displays[i]->setActive(i == tier);
    return true;
}

void buyStatUpgrade(const StatPanelParts& parts, const StatUpgradeRule& rule) {
    heroStats& hs = parts.hs.get();
    std::int32_t& price = hs.*rule.price;
    if (!canPay(hs, price)) {
        parts.noManey->play();
        return;
    }
    parts.buyConfirm->play();
    applyUpgrade(hs, price, rule);
}

void refreshStatPanel(const platform::Behaviour& self, const StatPanelParts& parts, const StatUpgradeRule& rule) {
    heroStats& hs = parts.hs.get();
    std::int32_t& price = hs.*rule.price;
    // Labels and bar fail alone when missing: the tiers still wrap and show.
    platform::runGuardedStep(self, "tick", [&] {
        const std::string text = std::to_string(price);
        for (int i = 0; i < 3; ++i) parts.priceLabels[i]->text = text;
    });
    platform::runGuardedStep(self, "tick", [&] { parts.bar->setFillAmount(hs.*rule.progress / fullTier); });
    wrapTier(hs, rule);
    const std::int32_t tier = hs.*rule.tier;
    // The tier test separates a stat never bought from one that has just wrapped, whose progress
    // is also 0 but whose grown price must stay. The labels are already written, so a price set
    // here shows from the next frame.
    if (tier == 0 && hs.*rule.progress == 0.0f) price = rule.startingPrice;
    showTierDisplay(parts.displays, tier);
    if (isMaxed(hs, rule)) {
        parts.displays[3]->setActive(true);
        parts.priceLabels[2]->object().setActive(false);
    }
}

}  // namespace arcwood
