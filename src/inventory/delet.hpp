#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Shows an item option panel on request, only while its object has something below it.
class delet : public platform::Behaviour {
    ARCWOOD_COMPONENT(delet);

    /// The option panel; hidden when this begins.
    platform::ObjectRef inventoryOption1;

    void begin() override;
    /// Shows the option panel if this object has at least one child.
    void option1();
};

}  // namespace arcwood
