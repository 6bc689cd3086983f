/*
 * Frees its slot's flags at a tick without children and can destroy the items on request. The two
 * work in turn: drop leaves the flags alone, and a later tick clears them.
 */
#include "inventory/slots.hpp"

#include <vector>

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(slots);

void slots::describe(platform::Describer<slots>& d) {
    d.runtime("inventory", &slots::inventory)
        .field("i", &slots::i)
        .field("w", &slots::w)
        .nonNegative("i")
        .nonNegative("w")
        .operation("drop", &slots::drop);
}

void slots::begin() { inventory = platform::refTo(platform::engine().findWithTag("inventory")->get<Inventory1>()); }

void slots::tick() {
    if (object().childCount() != 0) return;
    inventory->isFull[i] = false;
    inventory->isFulls[w] = false;
}

void slots::drop() {
    platform::Engine& e = platform::engine();
    // Works from a list of ids, resolving each just before use, so an item that no longer exists
    // is skipped.
    const std::vector<platform::SlotId> items = object().childIds();
    for (platform::SlotId id : items)
        if (platform::Object* item = e.resolveObject(id)) e.destroy(*item);
    if (Inventory1* bag = inventory.tryGet()) bag->noteChanged();
}

}  // namespace arcwood
