#pragma once
#include <cstdint>

namespace arcwood {

class heroStats;

// The save record's members in their declaration order, which is part of the file format.
// X(type, name): one list for the record, the copies and the file's member table.
// clang-format off
#define ARCWOOD_HERODATA_MEMBERS(X)    \
    X(std::int32_t, health)            \
    X(std::int32_t, strangth)          \
    X(std::int32_t, speed)             \
    X(std::int32_t, mana)              \
    X(std::int32_t, magnet)            \
    X(std::int32_t, money)             \
    X(std::int32_t, jem)               \
    X(float, uphealth)                 \
    X(std::int32_t, newUphealth)       \
    X(float, upstrangth)               \
    X(std::int32_t, newUpstrangth)     \
    X(float, upspeed)                  \
    X(std::int32_t, newUpspeed)        \
    X(float, upmana)                   \
    X(std::int32_t, newUpmana)         \
    X(float, upmagnet)                 \
    X(std::int32_t, newUpmagnet)       \
    X(std::int32_t, healthCost)        \
    X(std::int32_t, strangthCost)      \
    X(std::int32_t, speedCost)         \
    X(std::int32_t, manaCost)          \
    X(std::int32_t, wapenType)         \
    X(std::int32_t, scanderyWapenType) \
    X(std::int32_t, potionHP)          \
    X(std::int32_t, potionMP)          \
    X(std::int32_t, potionPF)          \
    X(bool, w0)                        \
    X(bool, w1)                        \
    X(bool, w2)                        \
    X(bool, w3)                        \
    X(bool, w4)                        \
    X(bool, sw0)                       \
    X(bool, sw1)                       \
    X(bool, sw2)                       \
    X(bool, sw3)                       \
    X(bool, sw4)                       \
    X(bool, codeBeenUsed1)             \
    X(bool, codeBeenUsed2)             \
    X(bool, codeBeenUsed3)
// clang-format on

/// The save record: the hero-stats fields without magnetCost, in the file's order.
struct HeroData {
#define ARCWOOD_DECLARE_MEMBER(type, name) type name{};
    ARCWOOD_HERODATA_MEMBERS(ARCWOOD_DECLARE_MEMBER)
#undef ARCWOOD_DECLARE_MEMBER

    HeroData() = default;
    /// Copies each of the 39 fields from the live record (floats bit for bit).
    explicit HeroData(const heroStats& stats);
    /// Copies each of the 39 fields into the live record; magnetCost is untouched.
    void copyInto(heroStats& stats) const;
};

}  // namespace arcwood
