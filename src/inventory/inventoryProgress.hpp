#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace arcwood {

/// One entry of the progress file's "inventory" section ("bag", "equipment", "heads"), or null.
const nlohmann::json& inventoryProgress(std::string_view key);
/// Replaces the given entries of the "inventory" section ({key: value}), keeping the others; the
/// file is rewritten only when the section changes.
void updateInventoryProgress(const nlohmann::json& entries);

}  // namespace arcwood
