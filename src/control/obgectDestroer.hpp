#pragma once
#include <cstdint>

#include "control/Shake.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// A timed object: publishes the weapon cooldown length, ends after its life time and, when
/// poisonous, poisons the hero on contact for two ticks unless cured.
class obgectDestroer : public platform::Behaviour {
    ARCWOOD_COMPONENT(obgectDestroer);

    float timeBtweenShots = 0.0f;
    float startTimeBtweenShots = 0.0f;
    std::int32_t damge = 0;
    float damgeOverTime = 0.0f;
    float damgeTimer = 0.0f;
    bool damgeStart = false;
    std::int32_t damageDuration = 0;
    bool isTheAttackPoisen = false;
    float startUseTimer = 0.0f;
    /// The cure request, consumed by the first tick that sees it.
    static inline bool stopThePosion = false;
    /// The hero's weapon cooldown length in seconds, set by every tick of every timed object.
    static inline float useTimer = 0.0f;

    void begin() override;
    void tick() override;
    void contactBegin(platform::Object& other) override;
    void onRemove() override;

private:
    void tickLife();
    void tickPoison();
    void shakeCamera();

    /// The camera shake of the object tagged "screenShack", found in begin; may stay unset.
    platform::Ref<arcwood::Shake> Shake;
};

}  // namespace arcwood
