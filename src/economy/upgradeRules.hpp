#pragma once
#include <cstdint>

#include "hero/heroStats.hpp"
#include "platform/core/Handle.hpp"
#include "platform/widgets/Image.hpp"
#include "platform/core/List.hpp"
#include "platform/view/SoundSource.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// One stat's upgrade as the record holds it, and what one purchase does to it.
struct StatUpgradeRule {
    std::int32_t heroStats::*stat;
    float heroStats::*progress;
    std::int32_t heroStats::*tier;
    /// The record's price field; the combined panel keeps its own price instead.
    std::int32_t heroStats::*price;
    /// Forced while the stat has never been bought (tier 0, progress 0).
    std::int32_t startingPrice;
    float progressStep;
    std::int32_t statGain;
    /// The next price is the old one halved (truncated), then times this.
    std::int32_t priceFactor;
};

/// The per-stat panels' rules.
inline constexpr StatUpgradeRule healthUpgrade{
    &heroStats::health, &heroStats::uphealth, &heroStats::newUphealth, &heroStats::healthCost, 25, 25.0f, 25, 3};
inline constexpr StatUpgradeRule manaUpgrade{
    &heroStats::mana, &heroStats::upmana, &heroStats::newUpmana, &heroStats::manaCost, 10, 25.0f, 10, 3};
inline constexpr StatUpgradeRule speedUpgrade{
    &heroStats::speed, &heroStats::upspeed, &heroStats::newUpspeed, &heroStats::speedCost, 15, 20.0f, 100, 4};
inline constexpr StatUpgradeRule strengthUpgrade{&heroStats::strangth,
                                                 &heroStats::upstrangth,
                                                 &heroStats::newUpstrangth,
                                                 &heroStats::strangthCost,
                                                 25,
                                                 25.0f,
                                                 25,
                                                 5};

/// The combined panel's rules: every stat moves by 25 progress, and speed gains only 5.
inline constexpr StatUpgradeRule combinedHealth{
    healthUpgrade.stat, healthUpgrade.progress, healthUpgrade.tier, nullptr, 0, 25.0f, 25, 3};
inline constexpr StatUpgradeRule combinedStrength{
    strengthUpgrade.stat, strengthUpgrade.progress, strengthUpgrade.tier, nullptr, 0, 25.0f, 25, 5};
inline constexpr StatUpgradeRule combinedSpeed{
    speedUpgrade.stat, speedUpgrade.progress, speedUpgrade.tier, nullptr, 0, 25.0f, 5, 4};
inline constexpr StatUpgradeRule combinedMana{
    manaUpgrade.stat, manaUpgrade.progress, manaUpgrade.tier, nullptr, 0, 25.0f, 10, 3};

/// The price after a purchase: halved toward zero, then multiplied, stopping at 2147483647.
std::int32_t grownPrice(std::int32_t price, std::int32_t factor);

/// Whether the balance covers the price; money equal to the price is enough.
inline bool canPay(const heroStats& hs, std::int32_t price) { return hs.money >= price; }

/// A paid purchase: the money goes, then the progress, the price and the stat move, in that order.
void applyUpgrade(heroStats& hs, std::int32_t& price, const StatUpgradeRule& rule);

/// Moves a progress above 100 into the next tier; true when it wrapped.
bool wrapTier(heroStats& hs, const StatUpgradeRule& rule);

/// A tier from 0 to 2 shows its own display and hides the other three, in index order; other
/// tiers leave the displays alone. False when the tier had no displays to set.
bool showTierDisplay(const platform::List<platform::ObjectRef>& displays, std::int32_t tier);

/// The maxed state: the last tier with its progress full.
inline bool isMaxed(const heroStats& hs, const StatUpgradeRule& rule) {
    return hs.*rule.tier == 2 && hs.*rule.progress == 100.0f;
}

/// The pieces of one per-stat panel, as its class names them.
struct StatPanelParts {
    const platform::Ref<heroStats>& hs;
    const platform::List<platform::Ref<platform::TextLabel>>& priceLabels;
    const platform::List<platform::ObjectRef>& displays;
    const platform::Ref<platform::Image>& bar;
    const platform::Ref<platform::SoundSource>& buyConfirm;
    const platform::Ref<platform::SoundSource>& noManey;
};

/// A per-stat purchase: refused with the refusal sound when money is short, otherwise the
/// confirmation sound and the upgrade. Every reference is resolved before anything changes.
void buyStatUpgrade(const StatPanelParts& parts, const StatUpgradeRule& rule);

/// A per-stat panel's refresh: labels, bar (before the wrap), wrap, starting price and displays.
void refreshStatPanel(const platform::Behaviour& self, const StatPanelParts& parts, const StatUpgradeRule& rule);

}  // namespace arcwood
