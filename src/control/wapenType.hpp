/*
 * Keeps damage numbers for five elements twice: as fields of the object and as process-wide
 * statics, which code elsewhere can read without a reference to the object. The per-frame `tick`
 * links the two sets.
 */
#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Publishes the elemental damage table every frame for the enemy damage rules.
class wapenType : public platform::Behaviour {
    ARCWOOD_COMPONENT(wapenType);

    float ice = 0.0f;
    float iceMilteblier = 0.0f;
    float fire = 0.0f;
    float fireMilteblier = 0.0f;
    float electric = 0.0f;
    float electricMilteblier = 0.0f;
    float winde = 0.0f;
    float windeMilteblier = 0.0f;
    float earth = 0.0f;
    float earthMilteblier = 0.0f;

    // One copy serves the whole process and holds 0 until something assigns it.
    static inline float iceDamgeAdded = 0.0f;
    static inline float iceDamgeMilteblier = 0.0f;
    static inline float fireDamgeAdded = 0.0f;
    static inline float fireDamgeMilteblier = 0.0f;
    static inline float electricDamgeAdded = 0.0f;
    static inline float electricDamgeMilteblier = 0.0f;
    static inline float windeDamgeAdded = 0.0f;
    static inline float windeDamgeMilteblier = 0.0f;
    static inline float earthDamgeAdded = 0.0f;
    static inline float earthDamgeMilteblier = 0.0f;

    void tick() override;
};

}  // namespace arcwood
