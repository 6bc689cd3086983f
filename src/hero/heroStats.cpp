/*
 * Holds the hero's live numbers and keeps the save in step with them. begin lays the saved record
 * over the configured values, and each tick hands the whole object to saveSystem. Other
 * behaviours, such as health and the potion labels, change the fields directly and leave saving to
 * the next tick here. begin has to come before the first tick, or the configured values would be
 * handed over in place of the loaded ones.
 */
#include "hero/heroStats.hpp"

#include "hero/HeroData.hpp"
#include "hero/saveSystem.hpp"

namespace arcwood {

ARCWOOD_REGISTER(heroStats);

// Describes one field more than HeroData carries: `magnetCost` is not in the record, so a load
// leaves it at its configured value.
void heroStats::describe(platform::Describer<heroStats>& d) {
    d.field("health", &heroStats::health)
        .field("strangth", &heroStats::strangth)
        .field("speed", &heroStats::speed)
        .field("mana", &heroStats::mana)
        .field("magnet", &heroStats::magnet)
        .field("money", &heroStats::money)
        .field("jem", &heroStats::jem)
        .field("uphealth", &heroStats::uphealth)
        .field("newUphealth", &heroStats::newUphealth)
        .field("upstrangth", &heroStats::upstrangth)
        .field("newUpstrangth", &heroStats::newUpstrangth)
        .field("upspeed", &heroStats::upspeed)
        .field("newUpspeed", &heroStats::newUpspeed)
        .field("upmana", &heroStats::upmana)
        .field("newUpmana", &heroStats::newUpmana)
        .field("upmagnet", &heroStats::upmagnet)
        .field("newUpmagnet", &heroStats::newUpmagnet)
        .field("healthCost", &heroStats::healthCost)
        .field("strangthCost", &heroStats::strangthCost)
        .field("speedCost", &heroStats::speedCost)
        .field("manaCost", &heroStats::manaCost)
        .field("magnetCost", &heroStats::magnetCost)
        .field("wapenType", &heroStats::wapenType)
        .field("scanderyWapenType", &heroStats::scanderyWapenType)
        .field("potionHP", &heroStats::potionHP)
        .field("potionMP", &heroStats::potionMP)
        .field("potionPF", &heroStats::potionPF)
        .field("w0", &heroStats::w0)
        .field("w1", &heroStats::w1)
        .field("w2", &heroStats::w2)
        .field("w3", &heroStats::w3)
        .field("w4", &heroStats::w4)
        .field("sw0", &heroStats::sw0)
        .field("sw1", &heroStats::sw1)
        .field("sw2", &heroStats::sw2)
        .field("sw3", &heroStats::sw3)
        .field("sw4", &heroStats::sw4)
        .field("codeBeenUsed1", &heroStats::codeBeenUsed1)
        .field("codeBeenUsed2", &heroStats::codeBeenUsed2)
        .field("codeBeenUsed3", &heroStats::codeBeenUsed3);
}

// The record is copied as a whole or not at all, so saved and configured values do not mix, apart
// from `magnetCost`. health::begin takes its maximum from `health` here and sees the saved number
// only if this has run before it.
void heroStats::begin() {
    // Without a readable save the configured new-game values stay.
    if (const std::optional<HeroData> saved = saveSystem::heroLoad()) saved->copyInto(*this);
}

// There is no check for changes, so the save call is made on every tick. A field changed after the
// last tick of this object is not handed over.
void heroStats::tick() { saveSystem::heroSave(*this); }

}  // namespace arcwood
