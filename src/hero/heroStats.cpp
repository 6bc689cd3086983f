/*
 * Connects the live record to content and to saveSystem; the load in begin must precede the first
 * tick, whose save replaces the file.
 */
#include "hero/heroStats.hpp"

#include "hero/HeroData.hpp"
#include "hero/saveSystem.hpp"

namespace arcwood {

ARCWOOD_REGISTER(heroStats);

void heroStats::describe(platform::Describer<heroStats>& d) {
#define ARCWOOD_DESCRIBE_FIELD(type, name) d.field(#name, &heroStats::name);
    // The same macro serves both kinds, so the unsaved magnetCost is described too.
    ARCWOOD_HERO_FIELDS(ARCWOOD_DESCRIBE_FIELD, ARCWOOD_DESCRIBE_FIELD)
#undef ARCWOOD_DESCRIBE_FIELD
}

void heroStats::begin() {
    // Without a readable save the configured new-game values stay.
    if (const std::optional<HeroData> saved = saveSystem::heroLoad()) saved->copyInto(*this);
}

void heroStats::tick() { saveSystem::heroSave(*this); }

}  // namespace arcwood
