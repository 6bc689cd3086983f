#pragma once
#include <cstdint>

#include "inventory/Item1.hpp"
#include "platform/content/Describe.hpp"
#include "platform/widgets/Image.hpp"

namespace arcwood {

/// Shows an item record's picture in a slot.
class slotItems : public platform::Behaviour {
    ARCWOOD_COMPONENT(slotItems);

    platform::Record<Item1> item;
    /// Kept for the content's wiring; no operation reads it.
    std::int32_t ID = 0;
    platform::Ref<platform::Image> art;

    void begin() override;
    /// Does nothing.
    void addItem();
};

}  // namespace arcwood
