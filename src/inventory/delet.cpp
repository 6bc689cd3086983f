/*
 * Hides the referenced panel when the object begins and shows it on request, provided a child is
 * there; nothing here hides it again.
 */
#include "inventory/delet.hpp"

#include "platform/core/Object.hpp"

namespace arcwood {

ARCWOOD_REGISTER(delet);

void delet::describe(platform::Describer<delet>& d) {
    d.field("inventoryOption1", &delet::inventoryOption1).operation("option1", &delet::option1);
}

void delet::begin() { inventoryOption1->setActive(false); }

void delet::option1() {
    if (object().childCount() >= 1) inventoryOption1->setActive(true);
}

}  // namespace arcwood
