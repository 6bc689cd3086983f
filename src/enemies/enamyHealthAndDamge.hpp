#pragma once
#include <cstdint>

#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// A health component with no removal of its own: at health 0 it raises the process-wide death
/// flag to which the other snake parts react.
class enamyHealthAndDamge : public platform::Behaviour {
    ARCWOOD_COMPONENT(enamyHealthAndDamge);

    platform::Ref<heroStats> hs;
    /// 0: electric rule, any other: plain strength.
    std::int32_t monsterType = 0;
    float enamyHealth = 0.0f;
    /// Shown by every hit; a type-0 hit then stores its own damage, so each number shows the hit before.
    float damgeDone = 0.0f;
    platform::Template damageNum;

    /// Raised by the first of these components to reach health 0 in the process; never cleared.
    static inline bool death = false;

    void tick() override;
    void contactBegin(platform::Object& other) override;
};

}  // namespace arcwood
