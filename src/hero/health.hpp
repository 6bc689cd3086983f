#pragma once
#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"
#include "platform/widgets/Image.hpp"

namespace arcwood {

/// The hero's current health, its bar, the death screen and the revive.
class health : public platform::Behaviour {
    ARCWOOD_COMPONENT(health);

    platform::Ref<heroStats> hs;
    /// Replaced in begin by the record's maximum.
    float maxHealth = 0.0f;
    platform::ObjectRef DeathSeane;
    /// The hero's current health; outlives scene changes.
    static inline float HP = 0.0f;
    /// Bonus to the maximum granted by adverts; never reset, never saved.
    static inline float adsHealth = 0.0f;

    void begin() override;
    void tick() override;
    /// Takes the advert bonus into the maximum and refills HP.
    void healthWithSave();
    /// Returns to the hub.
    void theEnd();
    /// Revives for 20 jems.
    void reLive();

private:
    platform::Ref<platform::Image> healthBar;
};

}  // namespace arcwood
