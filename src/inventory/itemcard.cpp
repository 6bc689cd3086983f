/*
 * Copies one item record into the widgets of a card. All the work happens in begin, so a later
 * change to the record does not reach the labels.
 */
#include "inventory/itemcard.hpp"

#include <string>

namespace arcwood {

ARCWOOD_REGISTER(itemcard);

void itemcard::describe(platform::Describer<itemcard>& d) {
    d.field("item", &itemcard::item)
        .runtime("ID", &itemcard::ID)
        .field("itemName", &itemcard::itemName)
        .field("art", &itemcard::art)
        .field("health", &itemcard::health)
        .field("mana", &itemcard::mana)
        .field("stringth", &itemcard::stringth)
        .field("speed", &itemcard::speed)
        .field("cost", &itemcard::cost);
}

void itemcard::begin() {
    // Each widget below is used without a test, so the content has to wire all seven of them.
    const Item1& record = item.get();
    // ID is declared as runtime state in describe, not as a field, and takes its value here.
    ID = record.ID;
    itemName->text = record.itemName;
    art->sprite = record.art;
    // std::to_string: plain digits, a leading minus, no grouping whatever the locale.
    health->text = std::to_string(record.health);
    mana->text = std::to_string(record.mana);
    stringth->text = std::to_string(record.stringth);
    speed->text = std::to_string(record.speed);
    cost->text = std::to_string(record.cost);
}

}  // namespace arcwood
