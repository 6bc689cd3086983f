#pragma once
#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"
#include "platform/widgets/Image.hpp"

namespace arcwood {

/// The hero's current mana and its bar.
class mana : public platform::Behaviour {
    ARCWOOD_COMPONENT(mana);

    platform::Ref<heroStats> hs;
    /// The hero's current mana; outlives scene changes.
    static inline float MP = 0.0f;
    /// Bonus to the maximum granted by adverts; never reset, never saved.
    static inline float adsMana = 0.0f;

    void begin() override;
    void tick() override;
    /// Takes the advert bonus into the maximum and refills MP.
    void manaWithSave();
    /// Refills MP alongside a revive; spends no jems.
    void reLive();

private:
    platform::Ref<platform::Image> manaBar;
    float maxMana = 0.0f;
};

}  // namespace arcwood
