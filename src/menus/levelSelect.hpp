#pragma once
#include <cstdint>

#include "platform/content/Describe.hpp"

namespace arcwood {

/// The hub's way into the campaign: the arenas' build indexes in campaign order (arena 1 first),
/// the level-select panel, and "Enter the arena", which opens the first arena not yet cleared
/// (the last one once all are).
class levelSelect : public platform::Behaviour {
    ARCWOOD_COMPONENT(levelSelect);

    platform::List<std::int32_t> scenes;
    platform::ObjectRef panel;

    void begin() override;

    void enterNext();
    void showPanel();
    void hidePanel();

    /// The arena `enterNext` opens, from 1.
    int nextArena() const;
    /// Loads arena `arena` (from 1) if it is unlocked; a locked one does nothing.
    void open(int arena);
};

}  // namespace arcwood
