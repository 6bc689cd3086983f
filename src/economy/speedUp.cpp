/*
 * Runs the speed panel through the shared refresh and purchase routines, with speedUpgrade
 * supplying the numbers and parts the references.
 */
#include "economy/speedUp.hpp"

namespace arcwood {

ARCWOOD_REGISTER(speedUp);

void speedUp::describe(platform::Describer<speedUp>& d) {
    d.field("hs", &speedUp::hs)
        .field("speedText", &speedUp::speedText)
        .minLength("speedText", 3)
        .field("upgradeSpeeds", &speedUp::upgradeSpeeds)
        .minLength("upgradeSpeeds", 4)
        .field("upGradeBarSpeed", &speedUp::upGradeBarSpeed)
        .field("buyConfirm", &speedUp::buyConfirm)
        .field("noManey", &speedUp::noManey)
        .operation("upgradeSpeed", &speedUp::upgradeSpeed);
}

StatPanelParts speedUp::parts() const { return {hs, speedText, upgradeSpeeds, upGradeBarSpeed, buyConfirm, noManey}; }

void speedUp::tick() { refreshStatPanel(*this, parts(), speedUpgrade); }

// A purchase adds 20 progress, so the fifth in a tier reaches exactly 100 and the sixth makes 120,
// which the next tick turns into progress 0 of the following tier.
void speedUp::upgradeSpeed() { buyStatUpgrade(parts(), speedUpgrade); }

}  // namespace arcwood
