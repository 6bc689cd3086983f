#pragma once
#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"
#include "platform/physics/RigidBody.hpp"

namespace arcwood {

/// Top-down steering of the hero from the two touch axes.
class controler : public platform::Behaviour {
    ARCWOOD_COMPONENT(controler);

    platform::Ref<heroStats> hs;
    float basicSpeed = 0.0f;
    /// Recomputed every tick; the configured value serves only the steps before the first tick.
    float moveSpeed = 0.0f;
    /// Speed bonus granted by adverts; never reset, never saved.
    static inline float adsSpeed = 0.0f;

    void begin() override;
    void tick() override;
    void physicsTick() override;

private:
    platform::Ref<platform::RigidBody> caracter;
};

}  // namespace arcwood
