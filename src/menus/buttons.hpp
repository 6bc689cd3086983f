#pragma once
#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The hub's navigation: shows one of its three panels (inventory, upgrade, store) or none,
/// hides the start button and goes back to the hub scene.
class buttons : public platform::Behaviour {
    ARCWOOD_COMPONENT(buttons);

    /// The hub panels: 0 = inventory, 1 = upgrade, 2 = store. Only these three indexes are used.
    platform::List<platform::ObjectRef> Buttom;
    platform::ObjectRef startTheGameBottom;
    /// Kept for the scene's wiring; no operation reads it.
    platform::Ref<heroStats> hs;

    void begin() override;
    void toMine();
    void toInventory();
    void toUpGrade();
    void toStore();
    void startTheGame();
    void toLevel0();

private:
    /// Sets the three panels in index order, so a short list stops at the first missing one.
    void showPanels(bool inventory, bool upgrade, bool store);
};

}  // namespace arcwood
