#pragma once
#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// On the hero: collects the health, mana and cure pickups and the coins it touches.
class playerTriger : public platform::Behaviour {
    ARCWOOD_COMPONENT(playerTriger);

    platform::Ref<heroStats> hs;

    void contactBegin(platform::Object& other) override;
    /// HP + 20, for buttons.
    void HPpotion();
    /// MP + 20, for buttons.
    void MPpotion();
};

}  // namespace arcwood
