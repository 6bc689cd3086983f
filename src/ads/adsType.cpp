/*
 * Draws one of four advert offers through a table of offer indexes and shows its panel with the
 * menu. Every panel change goes through setShown, and both begin and clousAdsMenu hide everything
 * through hideAll.
 */
#include "ads/adsType.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GuardedStep.hpp"

namespace arcwood {

ARCWOOD_REGISTER(adsType);

namespace {

constexpr int firstOffer = 1;
constexpr int lastOffer = 4;

}  // namespace

void adsType::describe(platform::Describer<adsType>& d) {
    // The lengths keep the indexing below in bounds: hideAll reads ads[4], so ads needs 5 entries,
    // and a draw starting at 1 needs a second table entry.
    d.field("adsMenu", &adsType::adsMenu)
        .field("ads", &adsType::ads)
        .field("rondsNum", &adsType::rondsNum)
        .field("number", &adsType::number)
        .minLength("ads", lastOffer + 1)
        .minLength("rondsNum", 2)
        .operation("adsGenrat", &adsType::adsGenrat)
        .operation("clousAdsMenu", &adsType::clousAdsMenu);
}

void adsType::begin() { hideAll("begin"); }

// Each panel is its own step: a missing one leaves the others shown or hidden as asked.
void adsType::setShown(const platform::ObjectRef& panel, bool shown, const char* operation) {
    platform::runGuardedStep(*this, operation, [&] { panel->setActive(shown); });
}

void adsType::hideAll(const char* operation) {
    setShown(adsMenu, false, operation);
    for (int k = firstOffer; k <= lastOffer; ++k) setShown(ads[k], false, operation);
}

void adsType::adsGenrat() {
    number = platform::engine().random.range(1, rondsNum.size());
    const std::int32_t k = rondsNum[number];
    // An entry outside 1 to 4 shows nothing, not even the menu, though number keeps the draw.
    if (k < firstOffer || k > lastOffer) return;
    setShown(ads[k], true, "adsGenrat");
    setShown(adsMenu, true, "adsGenrat");
}

void adsType::clousAdsMenu() { hideAll("clousAdsMenu"); }

}  // namespace arcwood
