/*
 * Sells upgrades for four stats at one price that they share. A purchase runs the common upgrade
 * rule on the hero record and writes the raised price back into this panel, so buying one stat
 * makes the others dearer as well. Purchases only add progress; moving a stat into its next tier
 * is left to the per-frame refresh.
 */
#include "economy/upgradeProgras.hpp"

#include <string>

#include "platform/core/GuardedStep.hpp"

namespace arcwood {

ARCWOOD_REGISTER(upgradeProgras);

void upgradeProgras::describe(platform::Describer<upgradeProgras>& d) {
    d.field("hs", &upgradeProgras::hs)
        .field("healthText", &upgradeProgras::healthText)
        .field("strangthText", &upgradeProgras::strangthText)
        .field("speedText", &upgradeProgras::speedText)
        .field("manaText", &upgradeProgras::manaText)
        .field("upgradeHealth", &upgradeProgras::upgradeHealth)
        .minLength("upgradeHealth", 4)
        .field("upgradeStrangth", &upgradeProgras::upgradeStrangth)
        .minLength("upgradeStrangth", 4)
        .field("upgradeSpeeds", &upgradeProgras::upgradeSpeeds)
        .minLength("upgradeSpeeds", 4)
        .field("upgradeManas", &upgradeProgras::upgradeManas)
        .minLength("upgradeManas", 4)
        .field("upGradeBarHelth", &upgradeProgras::upGradeBarHelth)
        .field("upGradeBarStrangth", &upgradeProgras::upGradeBarStrangth)
        .field("upGradeBarSpeed", &upgradeProgras::upGradeBarSpeed)
        .field("upGradeBarMana", &upgradeProgras::upGradeBarMana)
        .field("cost", &upgradeProgras::cost)
        .nonNegative("cost")
        .operation("upgradeHelth", &upgradeProgras::upgradeHelth)
        .operation("upgradeSpeed", &upgradeProgras::upgradeSpeed)
        .operation("upgradeStringth", &upgradeProgras::upgradeStringth)
        .operation("upgradeMana", &upgradeProgras::upgradeMana);
}

void upgradeProgras::upgradeHelth() { buy(combinedHealth); }
void upgradeProgras::upgradeSpeed() { buy(combinedSpeed); }
void upgradeProgras::upgradeStringth() { buy(combinedStrength); }
void upgradeProgras::upgradeMana() { buy(combinedMana); }

void upgradeProgras::buy(const StatUpgradeRule& rule) {
    heroStats& record = hs.get();
    // A refusal here is silent.
    if (!canPay(record, cost)) return;
    // The cost goes in by reference and comes back raised. At a cost of 40, a strength purchase
    // takes 40 and leaves 40 / 2 * 5 = 100, which the next purchase must pay whatever its stat.
    applyUpgrade(record, cost, rule);
}

void upgradeProgras::tick() {
    heroStats& record = hs.get();
    platform::runGuardedStep(*this, "tick", [&] {
        const std::string text = std::to_string(cost);
        for (const auto* label : {&healthText, &strangthText, &speedText, &manaText}) (*label)->text = text;
    });
    // Guarded apart from the labels, so a missing label does not stop the bars, and neither stops
    // the tiers below. The bars are set before the wrap: a progress of 125 is passed on as 1.25
    // this frame and as 0 the next.
    platform::runGuardedStep(*this, "tick", [&] {
        upGradeBarHelth->setFillAmount(record.uphealth / 100.0f);
        upGradeBarStrangth->setFillAmount(record.upstrangth / 100.0f);
        upGradeBarSpeed->setFillAmount(record.upspeed / 100.0f);
        upGradeBarMana->setFillAmount(record.upmana / 100.0f);
    });
    refreshTiers(record, combinedHealth, upgradeHealth);
    refreshTiers(record, combinedStrength, upgradeStrangth);
    refreshTiers(record, combinedSpeed, upgradeSpeeds);
    refreshTiers(record, combinedMana, upgradeManas);
}

void upgradeProgras::refreshTiers(heroStats& record, const StatUpgradeRule& rule,
                                  const platform::List<platform::ObjectRef>& displays) {
    // The wrap must come before the display is chosen. With tier 0 and progress 125, the record
    // moves to tier 1 with progress 0, and display 1 shows in the same frame.
    wrapTier(record, rule);
    // This call hides display 3 for tiers 0 to 2, so the maxed check has to follow it.
    showTierDisplay(displays, record.*rule.tier);
    // Maxed: the last display joins the tier-2 display; no label is hidden here.
    if (isMaxed(record, rule)) displays[3]->setActive(true);
}

}  // namespace arcwood
