#pragma once
#include <cstdint>
#include <string>

#include "platform/content/Describe.hpp"

namespace arcwood {

/// The points an enemy is worth when it is killed. It watches the enemy's health, a number field
/// of a component beside it (`component`.`field`) or a process-wide static (`healthStatic`, for
/// the snake's shared health), and once health it has seen above 0 reaches 0 or less it adds
/// `points` to the points still to be counted. An enemy that leaves without being killed (a
/// wilting flower, the end of the scene) earns nothing.
class killPoints : public platform::Behaviour {
    ARCWOOD_COMPONENT(killPoints);

    std::string component = "enamyHit";
    std::string field = "enamyHealth";
    std::string healthStatic;
    std::int32_t points = 10;

    /// Points earned by kills and not yet added to `point.pointcou` by a `pointTally`.
    static inline std::int32_t pending = 0;

    void tick() override;

private:
    float health() const;

    bool seenAlive = false;
    bool counted = false;
};

}  // namespace arcwood
