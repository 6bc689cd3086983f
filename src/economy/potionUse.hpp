#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The potion list: opening it slows the game to a fifth of its speed, closing it restores speed 1.
class potionUse : public platform::Behaviour {
    ARCWOOD_COMPONENT(potionUse);

    platform::ObjectRef potionsList;
    /// True while the list is open; begin closes it.
    bool openOrClose = false;

    void begin() override;
    /// Opens the list when closed, closes it when open.
    void openPotionsList();
};

}  // namespace arcwood
