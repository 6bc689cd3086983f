/*
 * Copies the item record's art to the slot's image once, in begin; addItem is registered but has
 * an empty body.
 */
#include "inventory/slotItems.hpp"

namespace arcwood {

ARCWOOD_REGISTER(slotItems);

void slotItems::describe(platform::Describer<slotItems>& d) {
    d.field("item", &slotItems::item)
        .field("ID", &slotItems::ID)
        .field("art", &slotItems::art)
        .operation("addItem", &slotItems::addItem);
}

void slotItems::begin() { art->sprite = item->art; }

void slotItems::addItem() {}

}  // namespace arcwood
