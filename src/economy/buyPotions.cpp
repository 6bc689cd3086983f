/*
 * Sells and uses three kinds of potion, with the counts and the money kept in the hero's record.
 * The buy operations share one routine that is told which counter and price to use; the use
 * operations each lower a counter and change HP, MP or the cure flag directly. Each tick copies
 * the prices into labels and shows or hides one object per kind according to its count.
 */
#include "economy/buyPotions.hpp"

#include <string>

#include "control/obgectDestroer.hpp"
#include "hero/health.hpp"
#include "hero/mana.hpp"
#include "hero/recordMath.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GuardedStep.hpp"

namespace arcwood {

ARCWOOD_REGISTER(buyPotions);

void buyPotions::describe(platform::Describer<buyPotions>& d) {
    d.field("text", &buyPotions::text)
        .minLength("text", 3)
        .field("buyConferm", &buyPotions::buyConferm)
        .field("noSpece", &buyPotions::noSpece)
        .field("noMoney", &buyPotions::noMoney)
        .field("hs", &buyPotions::hs)
        .field("cost", &buyPotions::cost)
        .minLength("cost", 3)
        .nonNegative("cost")
        .field("noHP", &buyPotions::noHP)
        .field("noMP", &buyPotions::noMP)
        .field("noPF", &buyPotions::noPF)
        .field("useHealthEffect", &buyPotions::useHealthEffect)
        .field("useHealthEffectPlace", &buyPotions::useHealthEffectPlace)
        .operation("buyHP", &buyPotions::buyHP)
        .operation("buyMP", &buyPotions::buyMP)
        .operation("buyPF", &buyPotions::buyPF)
        .operation("useHP", &buyPotions::useHP)
        .operation("useMP", &buyPotions::useMP)
        .operation("usePF", &buyPotions::usePF);
}

namespace {

// A slot holds 3; more (from adverts or developer keys) stays, but buying waits until 2 or less.
constexpr std::int32_t fullSlot = 2;
constexpr float potionStrength = 20.0f;

}  // namespace

void buyPotions::buyHP() { buy(&heroStats::potionHP, 0); }
void buyPotions::buyMP() { buy(&heroStats::potionMP, 1); }
void buyPotions::buyPF() { buy(&heroStats::potionPF, 2); }

// `count` points to a member of the record, so one body serves three counters; `kind` must be the
// matching index into `cost`.
void buyPotions::buy(std::int32_t heroStats::*count, int kind) {
    heroStats& record = hs.get();
    const std::int32_t price = cost[kind];
    // The space test comes before the money test.
    if (record.*count > fullSlot) {
        noSpece->play();
        return;
    }
    if (record.money < price) {
        noMoney->play();
        return;
    }
    buyConferm->play();
    // The price is at most the money held here, so 50 coins at a price of 30 leave 20 and the
    // balance cannot turn negative.
    record.money = addSaturating(record.money, -static_cast<std::int64_t>(price));
    // A count of 2 passes the space test and becomes 3, at which the next purchase is refused.
    record.*count = addSaturating(record.*count, 1);
}

void buyPotions::useHP() {
    heroStats& record = hs.get();
    if (record.potionHP <= 0) return;
    // The effect and its place are checked first, so a missing one costs no potion.
    const platform::Object& place = useHealthEffectPlace.get();
    useHealthEffect.desc();
    record.potionHP = addSaturating(record.potionHP, -1);
    health::HP += potionStrength;
    platform::engine().spawn(useHealthEffect, place.position(), place.rotation());
}

void buyPotions::useMP() {
    heroStats& record = hs.get();
    if (record.potionMP <= 0) return;
    record.potionMP = addSaturating(record.potionMP, -1);
    mana::MP += potionStrength;
}

void buyPotions::usePF() {
    heroStats& record = hs.get();
    if (record.potionPF <= 0) return;
    record.potionPF = addSaturating(record.potionPF, -1);
    // The potion is spent whether or not a poison runs; the flag then waits for the next timed
    // object to tick.
    obgectDestroer::stopThePosion = true;
}

void buyPotions::tick() {
    platform::runGuardedStep(*this, "tick", [&] {
        for (int i = 0; i < 3; ++i) text[i]->text = std::to_string(cost[i]);
    });
    // Fetched after the price step, so the prices still show without a record. The steps below are
    // guarded one by one, so an unset object does not stop the others.
    const heroStats& record = hs.get();
    platform::runGuardedStep(*this, "tick", [&] { noHP->setActive(record.potionHP > 0); });
    platform::runGuardedStep(*this, "tick", [&] { noMP->setActive(record.potionMP > 0); });
    platform::runGuardedStep(*this, "tick", [&] { noPF->setActive(record.potionPF > 0); });
}

}  // namespace arcwood
