/*
 * Stores purchases as one array of kinds per scene, keyed by the scene index written as text. The
 * reader answers a missing or wrongly shaped section or list with an empty result; the writer
 * replaces it with an empty one before adding.
 */
#include "economy/boughtBuildings.hpp"

#include <string>

#include "platform/core/Engine.hpp"
#include "platform/services/ProgressStore.hpp"

namespace arcwood {

namespace {

constexpr const char* sectionName = "buildings";

}  // namespace

std::vector<int> boughtBuildings(int sceneIndex) {
    const nlohmann::json& section = platform::engine().progress().section(sectionName);
    std::vector<int> kinds;
    if (!section.is_object()) return kinds;
    const auto list = section.find(std::to_string(sceneIndex));
    if (list == section.end() || !list->is_array()) return kinds;
    // Kinds are range-checked before the narrowing to `int`; duplicates stay, one per building.
    for (const nlohmann::json& kind : *list)
        if (kind.is_number_integer() && kind.get<long long>() >= 0 && kind.get<long long>() <= 1'000'000)
            kinds.push_back(kind.get<int>());
    return kinds;
}

bool recordBoughtBuilding(int sceneIndex, int kind) {
    platform::ProgressStore& store = platform::engine().progress();
    // This is a copy: the store receives the change through `setSection` below.
    nlohmann::json section = store.section(sectionName);
    if (!section.is_object()) section = nlohmann::json::object();
    nlohmann::json& list = section[std::to_string(sceneIndex)];
    if (!list.is_array()) list = nlohmann::json::array();
    list.push_back(kind);
    return store.setSection(sectionName, std::move(section));
}

}  // namespace arcwood
