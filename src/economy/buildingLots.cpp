/*
 * Counts this scene's recorded purchases of one kind, compares the count with the number of lots,
 * and sets the sibling button and the optional label from the result. The count is read afresh
 * each time, so a purchase shows by the next tick.
 */
#include "economy/buildingLots.hpp"

#include <algorithm>
#include <string>

#include "economy/boughtBuildings.hpp"
#include "platform/core/Engine.hpp"
#include "platform/widgets/Button.hpp"

namespace arcwood {

ARCWOOD_REGISTER(buildingLots);

void buildingLots::describe(platform::Describer<buildingLots>& d) {
    d.field("kind", &buildingLots::kind)
        .field("lots", &buildingLots::lots)
        .field("label", &buildingLots::label)
        .nonNegative("kind")
        .nonNegative("lots")
        .needsSibling("Button");
}

// Set before the first frame too, so a yard that is full is never touchable.
void buildingLots::begin() { apply(); }
void buildingLots::tick() { apply(); }

void buildingLots::apply() {
    const std::vector<int> bought = boughtBuildings(platform::engine().sceneIndex());
    const auto standing = static_cast<std::int32_t>(std::count(bought.begin(), bought.end(), kind));
    // With 3 lots, 2 standing leaves the button on and 3 turns it off; 5 standing still reads "3
    // of 3 lots".
    if (auto* button = object().find<platform::Button>()) button->interactable = standing < lots;
    if (label.id().isSet())
        label->text = std::to_string(std::min(standing, lots)) + " of " + std::to_string(lots) + " lots";
}

}  // namespace arcwood
