#pragma once
#include <cstdint>

#include "control/Shake.hpp"
#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The body of the basic enemy: shots hurt it by the elemental rule of its `monsterType`,
/// touching the hero hurts the hero and removes the enemy, and at health 0 it drops coins and is
/// removed. Both removals take it off the live-enemy counter.
class enamyHit : public platform::Behaviour {
    ARCWOOD_COMPONENT(enamyHit);

    /// Replaced in begin by the record on the object tagged "heroStats".
    platform::Ref<heroStats> hs;
    platform::ObjectRef herostatObject;
    /// 0: ice rule, 1: electric rule, any other: plain strength.
    std::int32_t monsterType = 0;
    /// HP taken from the hero on touch.
    std::int32_t damge = 0;
    float enamyHealth = 0.0f;
    /// The drop point of the coins.
    platform::ObjectRef gun;
    platform::Template drop;
    std::int32_t numOfDrop = 0;
    /// Damage of the latest hit; the value its damage number shows.
    float damgeDone = 0.0f;
    platform::Template damageNum;

    void begin() override;
    void tick() override;
    void contactBegin(platform::Object& other) override;
    void numOfDropCou(std::int32_t count);

private:
    /// What a script or button calling numOfDropCou gets: the behaviour's own number of coins.
    void dropOwnCoins();
    void touchHero();
    void takeHit();
    float damageOfHit() const;

    platform::Ref<arcwood::Shake> Shake;
};

}  // namespace arcwood
