#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Opens the level (scene index 1).
class levelsButton : public platform::Behaviour {
    ARCWOOD_COMPONENT(levelsButton);

    void toLevelOpen();
};

}  // namespace arcwood
