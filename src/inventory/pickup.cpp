/*
 * Looks up the bag by tag at begin, then on a player's contact picks a free index, marks it,
 * spawns the form there and reports the change.
 */
#include "inventory/pickup.hpp"

#include "inventory/slotSpawn.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(pickup);

void pickup::describe(platform::Describer<pickup>& d) {
    d.runtime("inventory", &pickup::inventory).field("itemButton", &pickup::itemButton);
}

void pickup::begin() { inventory = platform::refTo(platform::engine().findWithTag("inventory")->get<Inventory1>()); }

void pickup::contactBegin(platform::Object& other) {
    if (other.tag != "Player") return;
    Inventory1& bag = *inventory;
    const int i = bag.firstFreeBagIndex();
    if (i < 0) return;
    // A missing slot or form fails the contact before the slot is marked.
    platform::Object& slot = bag.slats[i].get();
    (void)itemButton.desc();
    // Set here because slots never sets this flag, it only clears it once the slot object has no
    // children.
    bag.isFull[i] = true;
    spawnIntoSlot(itemButton, slot);
    bag.noteChanged();
}

}  // namespace arcwood
