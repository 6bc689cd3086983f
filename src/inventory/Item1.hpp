#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/content/Record.hpp"

namespace arcwood {

/// An item record: a content data object (one file in content/items/) with an item's name,
/// picture, stat bonuses and price. Cards, slot pictures and the item database read it.
struct Item1 {
    static constexpr std::string_view className() { return "Item1"; }
    /// The content folder of item records.
    static constexpr std::string_view folder() { return "items"; }

    std::int32_t ID = 0;
    std::string itemName;
    /// The picture: a sprite name.
    std::string art;
    std::int32_t health = 0;
    std::int32_t mana = 0;
    std::int32_t stringth = 0;
    std::int32_t speed = 0;
    std::int32_t cost = 0;

    /// Reads a record file; every field must be there with its type, and the price may not be
    /// negative. Raises ContentError naming the field.
    static Item1 fromRecord(const platform::RecordDesc& record);
};

}  // namespace arcwood
