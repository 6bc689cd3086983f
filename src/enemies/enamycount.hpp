#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Shows the level-complete panel once its own object has no children (the level's enemies) left.
class enamycount : public platform::Behaviour {
    ARCWOOD_COMPONENT(enamycount);

    /// The level-complete panel; it must not be one of the counted children.
    platform::ObjectRef levelComplet;

    void begin() override;
    void tick() override;
};

}  // namespace arcwood
