#pragma once
#include <cstdint>
#include <string>

#include "platform/content/Describe.hpp"

namespace arcwood {

/// Coins for an enemy whose own kind drops none when killed (the four-gun turret): it watches the
/// health field `component`.`field` beside it, and once health it has seen above 0 falls to 0 or
/// below it drops `numOfDrop` copies of `drop` where the enemy stands, pushed along `push`.
class deathCoins : public platform::Behaviour {
    ARCWOOD_COMPONENT(deathCoins);

    std::string component = "buldingShot1";
    std::string field = "enamyHealth";
    platform::Template drop;
    std::int32_t numOfDrop = 0;
    platform::Vec2 push{0.0f, -1.0f};

    void tick() override;

private:
    float health() const;

    bool seenAlive = false;
    bool dropped = false;
};

}  // namespace arcwood
