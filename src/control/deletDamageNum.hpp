#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// On a floating damage number: removes it 1 second after it begins.
class deletDamageNum : public platform::Behaviour {
    ARCWOOD_COMPONENT(deletDamageNum);

    void begin() override;
};

}  // namespace arcwood
