/*
 * Runs the mana panel by handing its references and the manaUpgrade rule to the shared routines,
 * one call to redraw and one to buy.
 */
#include "economy/manaUp.hpp"

namespace arcwood {

ARCWOOD_REGISTER(manaUp);

void manaUp::describe(platform::Describer<manaUp>& d) {
    d.field("hs", &manaUp::hs)
        .field("manaText", &manaUp::manaText)
        .minLength("manaText", 3)
        .field("upgradeManas", &manaUp::upgradeManas)
        .minLength("upgradeManas", 4)
        .field("upGradeBarMana", &manaUp::upGradeBarMana)
        .field("buyConfirm", &manaUp::buyConfirm)
        .field("noManey", &manaUp::noManey)
        .operation("upgradeMana", &manaUp::upgradeMana);
}

StatPanelParts manaUp::parts() const { return {hs, manaText, upgradeManas, upGradeBarMana, buyConfirm, noManey}; }

void manaUp::tick() { refreshStatPanel(*this, parts(), manaUpgrade); }

// From the starting price of 10 the price goes to 15, 21 and 30, because each half is truncated
// before it is tripled.
void manaUp::upgradeMana() { buyStatUpgrade(parts(), manaUpgrade); }

}  // namespace arcwood
