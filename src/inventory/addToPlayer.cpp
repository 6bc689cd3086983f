/*
 * Carries out the item buttons' operations: buying, wearing, throwing away and returning to the
 * bag. An item moves by spawning its other form in the target slot and destroying itself, while
 * the hero's record and the inventory's occupancy lists, shared by all items, are changed to
 * match. Each operation first stops if the item is already going, and those that spawn a form
 * resolve the slot and the form before they change anything. They end by telling the inventory,
 * which saves after the frame's ticks. The references are set in begin, so it must run before any
 * operation.
 */
#include "inventory/addToPlayer.hpp"

#include "hero/recordMath.hpp"
#include "inventory/slotSpawn.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(addToPlayer);

// Only the price is held to zero or more; itemUP has no such limit, so a bonus may lower a stat.
void addToPlayer::describe(platform::Describer<addToPlayer>& d) {
    d.runtime("heroStats", &addToPlayer::heroStats)
        .runtime("inventory", &addToPlayer::inventory)
        .field("itemButton", &addToPlayer::itemButton)
        .field("cost", &addToPlayer::cost)
        .field("itemUP", &addToPlayer::itemUP)
        .nonNegative("cost")
        .operation("type0", &addToPlayer::type0)
        .operation("type1", &addToPlayer::type1)
        .operation("type2", &addToPlayer::type2)
        .operation("deletitem1", &addToPlayer::deletitem1)
        .operation("deletitem2", &addToPlayer::deletitem2)
        .operation("retern", &addToPlayer::retern);
}

void addToPlayer::begin() {
    inventory = platform::refTo(platform::engine().findWithTag("inventory")->get<Inventory1>());
    heroStats = platform::refTo(platform::engine().findWithTag("heroStats")->get<::arcwood::heroStats>());
}

void addToPlayer::tick() {
    inventory->isFull[0] = true;
    inventory->isFulls[0] = true;
}

void addToPlayer::requireForm() const { (void)itemButton.desc(); }

// Climbs from the item's own object to the topmost parent, so an item also counts as going when
// only its slot or panel was destroyed.
bool addToPlayer::isGoing() const {
    for (const platform::Object* o = &object(); o; o = o->parent().tryGet())
        if (o->isDestroyed()) return true;
    return false;
}

void addToPlayer::type0() {
    if (isGoing()) return;
    Inventory1& bag = *inventory;
    ::arcwood::heroStats& record = *heroStats;
    // The money test goes with each index: a purchase needs both the money and a free slot.
    for (int i = 0; i < bag.slats.size(); ++i) {
        // Money equal to the price is enough. With 50 money, a cost of 50 and entries 0 and 1
        // occupied, index 2 is taken and 0 money remains. With no match the loop ends and nothing
        // changes.
        if (record.money >= cost && !bag.isFull[i]) {
            // Resolved before anything changes, so a missing slot or form takes no money.
            platform::Object& slot = bag.slats[i].get();
            requireForm();
            record.money = addSaturating(record.money, -static_cast<std::int64_t>(cost));
            bag.isFull[i] = true;
            spawnIntoSlot(itemButton, slot);
            bag.noteChanged();
            return;
        }
    }
}

// If the slot is occupied, the item stays in the bag and the record is untouched. The occupancy
// entry of the bag slot it leaves is not changed here.
void addToPlayer::wear(int index, heroStat stat) {
    if (isGoing()) return;
    Inventory1& bag = *inventory;
    if (bag.isFulls[index]) return;
    platform::Object& slot = bag.slatsEquipt[index].get();
    ::arcwood::heroStats& record = *heroStats;
    requireForm();
    record.*stat = addSaturating(record.*stat, itemUP);
    bag.isFulls[index] = true;
    spawnIntoSlot(itemButton, slot);
    platform::engine().destroy(object());
    bag.noteChanged();
}

void addToPlayer::type1() { wear(1, &::arcwood::heroStats::strangth); }

void addToPlayer::type2() { wear(2, &::arcwood::heroStats::health); }

void addToPlayer::throwAway(int index, heroStat stat) {
    // The slot's entry is not cleared below, so without this test a second press in the same frame
    // would take the bonus off twice.
    if (isGoing()) return;
    Inventory1& bag = *inventory;
    ::arcwood::heroStats& record = *heroStats;
    // Widened before the sign changes, because the negative of the lowest 32-bit value does not
    // fit in 32 bits. The item is destroyed even when the slot is not marked and no bonus is
    // taken.
    if (bag.isFulls[index]) record.*stat = addSaturating(record.*stat, -static_cast<std::int64_t>(itemUP));
    platform::engine().destroy(object());
    bag.noteChanged();
}

void addToPlayer::deletitem1() { throwAway(1, &::arcwood::heroStats::strangth); }

void addToPlayer::deletitem2() { throwAway(2, &::arcwood::heroStats::health); }

void addToPlayer::retern() {
    if (isGoing()) return;
    Inventory1& bag = *inventory;
    ::arcwood::heroStats& record = *heroStats;
    const int i = bag.firstFreeBagIndex();
    // A full bag leaves the item worn, with its bonus still on the record.
    if (i < 0) return;
    platform::Object& slot = bag.slats[i].get();
    requireForm();
    // An item knows only where it sits: in the health slot its bonus was health.
    const bool inHealthSlot = bag.slatsEquipt.size() > 2 && object().parent() == bag.slatsEquipt[2];
    // A reference, so the next line writes to the record itself: with itemUP 5 in the health slot,
    // health 12 becomes 7.
    std::int32_t& stat = inHealthSlot ? record.health : record.strangth;
    stat = addSaturating(stat, -static_cast<std::int64_t>(itemUP));
    bag.isFull[i] = true;
    spawnIntoSlot(itemButton, slot);
    platform::engine().destroy(object());
    bag.noteChanged();
}

}  // namespace arcwood
