#pragma once
#include <cstdint>

#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The flower turret: shoots at the hero while the hero is in range, lives for `timeToDie`
/// seconds, and at the end of its life or its health removes `fatherObject` (which holds it) and
/// leaves the live-enemy counter. Only a death by health drops coins.
class flowrAttack : public platform::Behaviour {
    ARCWOOD_COMPONENT(flowrAttack);

    platform::Ref<heroStats> hs;
    platform::ObjectRef herostatObject;
    float enamyHealth = 0.0f;
    platform::Template damageNum;
    /// Where shots start, and the drop point of the coins.
    platform::ObjectRef gun;
    platform::Template drop;
    std::int32_t numOfDrop = 0;
    /// Seconds of life left; the configured value is the lifetime.
    float timeToDie = 0.0f;
    /// 0: ice rule, any other: plain strength.
    std::int32_t monsterType = 0;
    /// The flower's own object or an ancestor of it.
    platform::ObjectRef fatherObject;
    /// The hero; replaced in begin by the object tagged "Player".
    platform::ObjectRef player;
    float stopShotingDistens = 0.0f;
    platform::Template bullet;
    /// The in-range switch.
    bool shot = false;
    float startTimeBtweenShots = 0.0f;

    void begin() override;
    void tick() override;
    void contactBegin(platform::Object& other) override;
    void numOfDropCou(std::int32_t count);

private:
    /// What a script or button calling numOfDropCou gets: the behaviour's own number of coins.
    void dropOwnCoins();
    void rangeSwitch();
    void shooting();
    void lifetime();
    void deathCheck();
    void end();

    float bulletSpeed = 0.0f;
    float timeBtweenShots = 0.0f;
};

}  // namespace arcwood
