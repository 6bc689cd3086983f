#pragma once
#include <cstdint>

#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The four-gun turret: fires a volley from its first four guns on a fixed beat, hero near or
/// not, and is removed at health 0 without coins and without touching the live-enemy counter.
class buldingShot1 : public platform::Behaviour {
    ARCWOOD_COMPONENT(buldingShot1);

    platform::Ref<heroStats> hs;
    platform::ObjectRef herostatObject;
    float enamyHealth = 0.0f;
    platform::Template damageNum;
    /// 0: ice rule, any other: plain strength.
    std::int32_t monsterType = 0;
    /// At least four guns; entries 0 to 3 fire.
    platform::List<platform::ObjectRef> gun;
    platform::Template bullet;
    float startTimeBtweenShots = 0.0f;

    void begin() override;
    void tick() override;
    void contactBegin(platform::Object& other) override;

private:
    void volley();

    float bulletSpeed = 0.0f;
    float timeBtweenShots = 0.0f;
};

}  // namespace arcwood
