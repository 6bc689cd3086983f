#pragma once
#include <cstdint>

#include "hero/HeroData.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The hero's lasting progress: stats, currencies, upgrade progress and prices, weapons, potions
/// and used gift codes. It loads the save file in begin and writes it on every tick.
/// Its fields are those of ARCWOOD_HERO_FIELDS, in that order, magnetCost (configured only) among
/// them; other behaviours change them directly.
class heroStats : public platform::Behaviour {
    ARCWOOD_COMPONENT(heroStats);

#define ARCWOOD_DECLARE_FIELD(type, name) type name{};
    ARCWOOD_HERO_FIELDS(ARCWOOD_DECLARE_FIELD, ARCWOOD_DECLARE_FIELD)
#undef ARCWOOD_DECLARE_FIELD

    void begin() override;
    void tick() override;
};

}  // namespace arcwood
