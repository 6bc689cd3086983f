/*
 * Rebuilds the label's text on every tick from static values of health, mana and controler, so a
 * changed bonus shows without any notification.
 */
#include "ads/adsBonusLabel.hpp"

#include <cmath>

#include "control/controler.hpp"
#include "hero/health.hpp"
#include "hero/mana.hpp"
#include "platform/core/GuardedStep.hpp"

namespace arcwood {

ARCWOOD_REGISTER(adsBonusLabel);

void adsBonusLabel::describe(platform::Describer<adsBonusLabel>& d) {
    d.field("noBonus", &adsBonusLabel::noBonus).runtime("label", &adsBonusLabel::label);
}

namespace {

void addPart(std::string& text, float bonus, const char* what) {
    if (bonus == 0.0f) return;
    // The leading line break puts each bonus on its own line under the heading. Halves round away
    // from zero: 12.5 shows as +13.
    text += "\n+" + std::to_string(static_cast<long long>(std::lround(bonus))) + " " + what;
}

}  // namespace

void adsBonusLabel::tick() {
    // Searched again on each tick until a label is found.
    if (!label.isValid())
        if (auto* l = object().find<platform::TextLabel>()) label = platform::refTo(*l);
    std::string text;
    addPart(text, health::adsHealth, "max health");
    addPart(text, mana::adsMana, "max mana");
    addPart(text, controler::adsSpeed, "speed");
    platform::runGuardedStep(*this, "tick", [&] { label->text = text.empty() ? noBonus : "Advert bonus:" + text; });
}

}  // namespace arcwood
