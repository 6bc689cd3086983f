/*
 * Reads and updates the arenas' records in the progress store's JSON. Each level's type is checked
 * before going deeper, so a damaged file reads as arenas not cleared. Unlocking is not stored but
 * follows from the record of the arena before.
 */
#include "menus/campaignProgress.hpp"

#include <algorithm>
#include <string>

#include "platform/services/ProgressStore.hpp"

namespace arcwood {

namespace {

// A missing, fractional or text value gives 0; -5 also reads as 0, and 3000000000 as INT32_MAX.
std::int32_t intIn(const nlohmann::json& entry, const char* key) {
    if (!entry.contains(key) || !entry[key].is_number_integer()) return 0;
    const auto v = entry[key].get<std::int64_t>();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, INT32_MAX));
}

}  // namespace

ArenaRecord arenaRecord(platform::ProgressStore& progress, int arena) {
    const nlohmann::json& section = progress.section(campaignSection);
    if (!section.is_object() || !section.contains("arenas") || !section["arenas"].is_object()) return {};
    const nlohmann::json& arenas = section["arenas"];
    const std::string key = std::to_string(arena);
    if (!arenas.contains(key) || !arenas[key].is_object()) return {};
    const nlohmann::json& entry = arenas[key];
    return {true, intIn(entry, "points"), std::clamp(intIn(entry, "stars"), 0, 3)};
}

bool arenaUnlocked(platform::ProgressStore& progress, int arena) {
    return arena == 1 || (arena > 1 && arenaRecord(progress, arena - 1).cleared);
}

bool recordClear(platform::ProgressStore& progress, int arena, std::int32_t points, std::int32_t stars) {
    const ArenaRecord before = arenaRecord(progress, arena);
    // A copy, so the section's other entries are kept and the store changes only through
    // setSection().
    nlohmann::json section = progress.section(campaignSection);
    if (!section.is_object()) section = nlohmann::json::object();
    if (!section.contains("arenas") || !section["arenas"].is_object()) section["arenas"] = nlohmann::json::object();
    // Each best is kept on its own: 120 points with 3 stars, then 200 with 1, leaves 200 with 3.
    section["arenas"][std::to_string(arena)] = {{"points", std::max(before.points, points)},
                                                {"stars", std::max(before.stars, stars)}};
    return progress.setSection(campaignSection, std::move(section));
}

}  // namespace arcwood
