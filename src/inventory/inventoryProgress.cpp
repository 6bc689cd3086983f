/*
 * Reads single entries from one section of the progress store and merges new ones into it. A
 * section that is not an object reads as null and is replaced by a fresh object at the next
 * update.
 */
#include "inventory/inventoryProgress.hpp"

#include <string>

#include "platform/core/Engine.hpp"
#include "platform/services/ProgressStore.hpp"

namespace arcwood {

namespace {
constexpr std::string_view section = "inventory";
}

const nlohmann::json& inventoryProgress(std::string_view key) {
    // Static because the result is a reference: the missing cases need a null that outlives the
    // call.
    static const nlohmann::json none;
    const nlohmann::json& all = platform::engine().progress().section(section);
    if (!all.is_object()) return none;
    const auto it = all.find(std::string(key));
    return it == all.end() ? none : *it;
}

void updateInventoryProgress(const nlohmann::json& entries) {
    platform::ProgressStore& store = platform::engine().progress();
    // The entries are merged into a copy, so the store receives one complete section.
    nlohmann::json all = store.section(section);
    if (!all.is_object()) all = nlohmann::json::object();
    for (const auto& [key, value] : entries.items()) all[key] = value;
    store.setSection(section, std::move(all));
}

}  // namespace arcwood
