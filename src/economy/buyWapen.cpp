/*
 * Sells and equips weapons from two sets of four. Operations registered by name pass a weapon
 * number and a set to one shared routine, which writes straight into the hero record. The
 * per-frame refresh reads the ownership flags back from that record to hide buy controls, so what
 * is owned is stored there and not in this panel.
 */
#include "economy/buyWapen.hpp"

#include <array>
#include <string>

#include "hero/recordMath.hpp"
#include "platform/core/GuardedStep.hpp"

namespace arcwood {

ARCWOOD_REGISTER(buyWapen);

// The minimum lengths mirror the indices used below: buying reaches prices and controls 0 to 3,
// while the refresh writes labels 0 to 2.
void buyWapen::describe(platform::Describer<buyWapen>& d) {
    d.field("text1", &buyWapen::text1)
        .minLength("text1", 3)
        .field("text2", &buyWapen::text2)
        .minLength("text2", 3)
        .field("buyConferm", &buyWapen::buyConferm)
        .field("noMoney", &buyWapen::noMoney)
        .field("equipet", &buyWapen::equipet)
        .field("hs", &buyWapen::hs)
        .field("wCost", &buyWapen::wCost)
        .minLength("wCost", 4)
        .nonNegative("wCost")
        .field("swCost", &buyWapen::swCost)
        .minLength("swCost", 4)
        .nonNegative("swCost")
        .field("buyWapon", &buyWapen::buyWapon)
        .minLength("buyWapon", 4)
        .field("buyScenderyWapon", &buyWapen::buyScenderyWapon)
        .minLength("buyScenderyWapon", 4)
        .operation("w0", &buyWapen::w0)
        .operation("w1", &buyWapen::w1)
        .operation("w2", &buyWapen::w2)
        .operation("w3", &buyWapen::w3)
        .operation("sw0", &buyWapen::sw0)
        .operation("sw1", &buyWapen::sw1)
        .operation("sw2", &buyWapen::sw2)
        .operation("sw3", &buyWapen::sw3)
        .operation("equip0", &buyWapen::equip0)
        .operation("equip1", &buyWapen::equip1)
        .operation("equip2", &buyWapen::equip2)
        .operation("equip3", &buyWapen::equip3)
        .operation("sequip0", &buyWapen::sequip0)
        .operation("sequip1", &buyWapen::sequip1)
        .operation("sequip2", &buyWapen::sequip2)
        .operation("sequip3", &buyWapen::sequip3);
}

namespace {

constexpr int weaponsPerSet = 4;
constexpr int pricedWeapons = 3;
// Maps a weapon number to its flag in the record. Position is the only link: entry 2 must be the
// weapon that wCost[2] prices and buyWapon[2] sells.
constexpr std::array<bool heroStats::*, weaponsPerSet> primaryOwned{&heroStats::w0, &heroStats::w1, &heroStats::w2,
                                                                    &heroStats::w3};
constexpr std::array<bool heroStats::*, weaponsPerSet> secondaryOwned{&heroStats::sw0, &heroStats::sw1, &heroStats::sw2,
                                                                      &heroStats::sw3};

}  // namespace

void buyWapen::w0() { buy(0, false); }
void buyWapen::w1() { buy(1, false); }
void buyWapen::w2() { buy(2, false); }
void buyWapen::w3() { buy(3, false); }
void buyWapen::sw0() { buy(0, true); }
void buyWapen::sw1() { buy(1, true); }
void buyWapen::sw2() { buy(2, true); }
void buyWapen::sw3() { buy(3, true); }

void buyWapen::buy(int weapon, bool secondary) {
    heroStats& record = hs.get();
    const std::int32_t price = (secondary ? swCost : wCost)[weapon];
    platform::Object& control = (secondary ? buyScenderyWapon : buyWapon)[weapon].get();
    // The ownership flag is not tested: the hidden control is the only guard against a second purchase.
    if (record.money < price) {
        noMoney->play();
        return;
    }
    // Both object calls come before the two record writes, so a call that throws here leaves the
    // flag and the money as they were.
    buyConferm->play();
    control.setActive(false);
    record.*(secondary ? secondaryOwned : primaryOwned)[static_cast<std::size_t>(weapon)] = true;
    // The price is widened to 64 bits before the minus sign, so the negation cannot overflow.
    // Money is at least the price here, so the balance stays at zero or above: 120 less 50 leaves
    // 70.
    record.money = addSaturating(record.money, -static_cast<std::int64_t>(price));
}

void buyWapen::equip0() { equip(&heroStats::wapenType, 0); }
void buyWapen::equip1() { equip(&heroStats::wapenType, 1); }
void buyWapen::equip2() { equip(&heroStats::wapenType, 2); }
void buyWapen::equip3() { equip(&heroStats::wapenType, 3); }
void buyWapen::sequip0() { equip(&heroStats::scanderyWapenType, 0); }
void buyWapen::sequip1() { equip(&heroStats::scanderyWapenType, 1); }
void buyWapen::sequip2() { equip(&heroStats::scanderyWapenType, 2); }
void buyWapen::sequip3() { equip(&heroStats::scanderyWapenType, 3); }

// The member pointer selects the set, so equipping a primary weapon leaves the secondary choice
// alone; a new number overwrites the old one.
void buyWapen::equip(std::int32_t heroStats::*slot, std::int32_t weapon) {
    heroStats& record = hs.get();
    platform::SoundSource& sound = equipet.get();
    record.*slot = weapon;
    sound.play();
}

// Works from the record and not from purchases, so weapons already owned when the panel appears
// lose their controls too. Nothing in this class shows a control again.
void buyWapen::tick() {
    const heroStats& record = hs.get();
    for (int i = 0; i < weaponsPerSet; ++i)
        if (record.*primaryOwned[static_cast<std::size_t>(i)]) buyWapon[i]->setActive(false);
    for (int i = 0; i < weaponsPerSet; ++i)
        if (record.*secondaryOwned[static_cast<std::size_t>(i)]) buyScenderyWapon[i]->setActive(false);
    // Labels come last and guarded, so a missing one cannot keep the controls above from being
    // hidden.
    platform::runGuardedStep(*this, "tick", [&] {
        for (int i = 0; i < pricedWeapons; ++i) text1[i]->text = std::to_string(wCost[i]);
        for (int i = 0; i < pricedWeapons; ++i) text2[i]->text = std::to_string(swCost[i]);
    });
}

}  // namespace arcwood
