/*
 * Connects the health fields of the hero record to the shared stat panel routines. Tick redraws
 * the panel and the registered operation buys a step, both passing parts together with the
 * healthUpgrade rule.
 */
#include "economy/healthUp.hpp"

namespace arcwood {

ARCWOOD_REGISTER(healthUp);

void healthUp::describe(platform::Describer<healthUp>& d) {
    // The shared refresh indexes labels 0 to 2 and displays 0 to 3, hence the minimum lengths.
    d.field("hs", &healthUp::hs)
        .field("healthText", &healthUp::healthText)
        .minLength("healthText", 3)
        .field("upgradeHealth", &healthUp::upgradeHealth)
        .minLength("upgradeHealth", 4)
        .field("upGradeBarHelth", &healthUp::upGradeBarHelth)
        .field("buyConfirm", &healthUp::buyConfirm)
        .field("noManey", &healthUp::noManey)
        .operation("upgradeHelth", &healthUp::upgradeHelth);
}

StatPanelParts healthUp::parts() const { return {hs, healthText, upgradeHealth, upGradeBarHelth, buyConfirm, noManey}; }

void healthUp::tick() { refreshStatPanel(*this, parts(), healthUpgrade); }

void healthUp::upgradeHelth() { buyStatUpgrade(parts(), healthUpgrade); }

}  // namespace arcwood
