#pragma once
#include <cstdint>

#include "control/Shake.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The enemy bullet: lives `timeToDie` seconds, and touching the hero hurts it, shakes the
/// camera and removes the bullet.
class enamybullet : public platform::Behaviour {
    ARCWOOD_COMPONENT(enamybullet);

    /// HP taken from the hero on touch.
    std::int32_t damge = 0;
    /// Seconds of life left.
    float timeToDie = 10.0f;

    void begin() override;
    void tick() override;
    void contactBegin(platform::Object& other) override;

private:
    platform::Ref<arcwood::Shake> Shake;
};

}  // namespace arcwood
