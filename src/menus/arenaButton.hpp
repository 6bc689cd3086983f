#pragma once
#include <cstdint>

#include "menus/levelSelect.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// One arena on the hub's level select: its label shows the arena's number, its stars and its
/// best points, or that it is locked; the button (on the same object) is greyed while locked and
/// opens the arena once the one before is cleared.
class arenaButton : public platform::Behaviour {
    ARCWOOD_COMPONENT(arenaButton);

    platform::Ref<levelSelect> select;
    /// The arena's number, from 1.
    std::int32_t arena = 1;

    void tick() override;
    void open();
};

}  // namespace arcwood
