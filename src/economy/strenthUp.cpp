/*
 * Connects the strength panel's references and its rule to the shared stat-panel functions; price,
 * progress and tier live in the hero record, so this class holds no upgrade state of its own.
 */
#include "economy/strenthUp.hpp"

namespace arcwood {

ARCWOOD_REGISTER(strenthUp);

void strenthUp::describe(platform::Describer<strenthUp>& d) {
    d.field("hs", &strenthUp::hs)
        .field("strangthText", &strenthUp::strangthText)
        .minLength("strangthText", 3)
        .field("upgradeStrangth", &strenthUp::upgradeStrangth)
        .minLength("upgradeStrangth", 4)
        .field("upGradeBarStrangth", &strenthUp::upGradeBarStrangth)
        .field("buyConfirm", &strenthUp::buyConfirm)
        .field("noManey", &strenthUp::noManey)
        .operation("upgradeStringth", &strenthUp::upgradeStringth);
}

StatPanelParts strenthUp::parts() const {
    // The order must follow the members of StatPanelParts. The result only refers to this object's
    // fields, so it must not outlive the object.
    return {hs, strangthText, upgradeStrangth, upGradeBarStrangth, buyConfirm, noManey};
}

void strenthUp::tick() { refreshStatPanel(*this, parts(), strengthUpgrade); }

void strenthUp::upgradeStringth() { buyStatUpgrade(parts(), strengthUpgrade); }

}  // namespace arcwood
