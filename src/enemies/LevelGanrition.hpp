#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Spawns one randomly chosen template at its own position when it begins.
class LevelGanrition : public platform::Behaviour {
    ARCWOOD_COMPONENT(LevelGanrition);

    /// At least one entry.
    platform::List<platform::Template> objects;

    void begin() override;
};

}  // namespace arcwood
