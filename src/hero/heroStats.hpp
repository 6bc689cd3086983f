#pragma once
#include <cstdint>

#include "platform/content/Describe.hpp"

namespace arcwood {

/// The hero's lasting progress: stats, currencies, upgrade progress and prices, weapons, potions
/// and used gift codes. It loads the save file in begin and writes it on every tick.
/// Fields are in the record's declaration order; other behaviours change them directly.
class heroStats : public platform::Behaviour {
    ARCWOOD_COMPONENT(heroStats);

    std::int32_t health = 0;
    std::int32_t strangth = 0;
    std::int32_t speed = 0;
    std::int32_t mana = 0;
    std::int32_t magnet = 0;
    std::int32_t money = 0;
    std::int32_t jem = 0;
    float uphealth = 0.0f;
    std::int32_t newUphealth = 0;
    float upstrangth = 0.0f;
    std::int32_t newUpstrangth = 0;
    float upspeed = 0.0f;
    std::int32_t newUpspeed = 0;
    float upmana = 0.0f;
    std::int32_t newUpmana = 0;
    float upmagnet = 0.0f;
    std::int32_t newUpmagnet = 0;
    std::int32_t healthCost = 0;
    std::int32_t strangthCost = 0;
    std::int32_t speedCost = 0;
    std::int32_t manaCost = 0;
    /// Configured only; not part of the save.
    std::int32_t magnetCost = 0;
    std::int32_t wapenType = 0;
    std::int32_t scanderyWapenType = 0;
    std::int32_t potionHP = 0;
    std::int32_t potionMP = 0;
    std::int32_t potionPF = 0;
    bool w0 = false;
    bool w1 = false;
    bool w2 = false;
    bool w3 = false;
    bool w4 = false;
    bool sw0 = false;
    bool sw1 = false;
    bool sw2 = false;
    bool sw3 = false;
    bool sw4 = false;
    bool codeBeenUsed1 = false;
    bool codeBeenUsed2 = false;
    bool codeBeenUsed3 = false;

    void begin() override;
    void tick() override;
};

}  // namespace arcwood
