#pragma once
#include <cstdint>

#include "inventory/Item1.hpp"
#include "platform/content/Describe.hpp"
#include "platform/widgets/Image.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// A card showing one item record: its name, its picture and its five numbers as plain decimal
/// integers. The card is filled once, when it begins.
class itemcard : public platform::Behaviour {
    ARCWOOD_COMPONENT(itemcard);

    platform::Record<Item1> item;
    platform::Ref<platform::TextLabel> itemName;
    platform::Ref<platform::Image> art;
    platform::Ref<platform::TextLabel> health;
    platform::Ref<platform::TextLabel> mana;
    platform::Ref<platform::TextLabel> stringth;
    platform::Ref<platform::TextLabel> speed;
    platform::Ref<platform::TextLabel> cost;

    void begin() override;

private:
    /// The record's ID, copied when the card begins.
    std::int32_t ID = 0;
};

}  // namespace arcwood
