/*
 * Destroys its object when a player's contact finds room in the bag or more filled slots than at
 * the last tick.
 */
#include "inventory/pickupOnce.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(pickupOnce);

void pickupOnce::describe(platform::Describer<pickupOnce>& d) {
    d.runtime("inventory", &pickupOnce::inventory).runtime("occupiedBefore", &pickupOnce::occupiedBefore);
}

void pickupOnce::begin() {
    inventory = platform::refTo(platform::engine().findWithTag("inventory")->get<Inventory1>());
    occupiedBefore = occupied();
}

void pickupOnce::tick() { occupiedBefore = occupied(); }

int pickupOnce::occupied() const {
    const Inventory1& bag = *inventory;
    int n = 0;
    for (int i = 0; i < bag.slats.size(); ++i) n += bag.isFull[i] ? 1 : 0;
    return n;
}

void pickupOnce::contactBegin(platform::Object& other) {
    if (other.tag != "Player") return;
    // Say four slots with three filled. Running before the pickup, a free index is found; running
    // after it, the bag is full but 4 > 3. Had it been full all along, 4 > 4 fails and the item
    // stays.
    if (inventory->firstFreeBagIndex() >= 0 || occupied() > occupiedBefore) platform::engine().destroy(object());
}

}  // namespace arcwood
