#pragma once
#include <cstddef>
#include <cstdint>

namespace arcwood {

class heroStats;

// The hero record's fields, each listed once, in the live record's declaration order; the
// saved ones in that order are part of the file format. X(type, name) is a saved field,
// C(type, name) a configured one that is not saved. The live record (heroStats), its content
// description, the save record (HeroData), its copies and the file's member table all derive
// from this one list.
// clang-format off
#define ARCWOOD_HERO_FIELDS(X, C)      \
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
    C(std::int32_t, magnetCost)        \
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

#define ARCWOOD_HERO_FIELD_NOT_SAVED(type, name)
/// X(type, name) for each saved member of the record, in the file's order.
#define ARCWOOD_HERODATA_MEMBERS(X) ARCWOOD_HERO_FIELDS(X, ARCWOOD_HERO_FIELD_NOT_SAVED)

/// The save record: the hero-stats fields without magnetCost, in the file's order.
struct HeroData {
#define ARCWOOD_DECLARE_MEMBER(type, name) type name{};
    ARCWOOD_HERODATA_MEMBERS(ARCWOOD_DECLARE_MEMBER)
#undef ARCWOOD_DECLARE_MEMBER

    /// How many members the record has.
    static constexpr std::size_t memberCount() {
        std::size_t n = 0;
#define ARCWOOD_COUNT_MEMBER(type, name) ++n;
        ARCWOOD_HERODATA_MEMBERS(ARCWOOD_COUNT_MEMBER)
#undef ARCWOOD_COUNT_MEMBER
        return n;
    }

    HeroData() = default;
    /// Copies each of the 39 fields from the live record (floats bit for bit).
    explicit HeroData(const heroStats& stats);
    /// Copies each of the 39 fields into the live record; magnetCost is untouched.
    void copyInto(heroStats& stats) const;
};

}  // namespace arcwood
