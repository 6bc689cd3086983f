#include "inventory/Inventory1.hpp"

#include <string>

#include "inventory/inventoryProgress.hpp"
#include "inventory/slotSpawn.hpp"
#include "platform/content/Content.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(Inventory1);

void Inventory1::describe(platform::Describer<Inventory1>& d) {
    d.field("isFull", &Inventory1::isFull)
        .field("slats", &Inventory1::slats)
        .field("isFulls", &Inventory1::isFulls)
        .field("slatsEquipt", &Inventory1::slatsEquipt)
        .minLength("isFull", 1)
        .minLength("isFulls", 3)
        .minLength("slatsEquipt", 3);
}

namespace {

// More than a slot ever holds; a damaged or edited file cannot flood the panel.
constexpr std::size_t maxItemsInASlot = 8;

using Json = nlohmann::json;

// The item forms in each slot of a table, by the names they were spawned under.
Json contentsOf(const platform::List<platform::ObjectRef>& table) {
    Json out = Json::array();
    for (const platform::ObjectRef& ref : table) {
        Json names = Json::array();
        if (const platform::Object* slot = ref.tryGet())
            for (platform::SlotId id : slot->childIds())
                if (const platform::Object* item = platform::engine().resolveObject(id); item && !item->isDestroyed())
                    names.push_back(item->name);
        out.push_back(std::move(names));
    }
    return out;
}

// Replaces what a slot holds with the saved item forms; true when it holds any afterwards.
bool refill(platform::Object& slot, const Json& names, const std::string& where) {
    platform::Engine& e = platform::engine();
    for (platform::SlotId id : slot.childIds())
        if (platform::Object* old = e.resolveObject(id)) e.destroy(*old);
    if (!names.is_array()) return false;
    bool any = false;
    std::size_t count = 0;
    for (const Json& name : names) {
        if (++count > maxItemsInASlot) break;
        // Only item forms: an edited file must not put any other template on the screen.
        const platform::Template form = name.is_string() && e.content()
                                            ? e.content()->findSceneTemplate(name.get<std::string>())
                                            : platform::Template();
        if (!isItemForm(form)) {
            e.log.error("The progress file's " + where + " names no item: " + name.dump().substr(0, 80) +
                        "; it is left out.");
            continue;
        }
        spawnIntoSlot(form, slot);
        any = true;
    }
    return any;
}

void restoreTable(const char* key, const platform::List<platform::ObjectRef>& table, platform::List<bool>& occupancy) {
    const Json& saved = inventoryProgress(key);
    // Nothing saved yet: the scene's own layout stays.
    if (!saved.is_array()) return;
    for (int i = 0; i < table.size() && static_cast<std::size_t>(i) < saved.size(); ++i) {
        platform::Object* slot = table[i].tryGet();
        if (!slot) continue;
        if (refill(*slot, saved[static_cast<std::size_t>(i)], std::string(key) + " slot " + std::to_string(i)))
            occupancy[i] = true;
    }
}

}  // namespace

void Inventory1::begin() { restore(); }

void Inventory1::lateTick() {
    // An empty slot whose other index is 0 clears the reserved entries at its tick; marked again
    // after every frame's ticks, they are occupied whenever a purchase or a pickup looks.
    isFull[0] = true;
    isFulls[0] = true;
    if (!changed_) return;
    changed_ = false;
    save();
}

int Inventory1::firstFreeBagIndex() const {
    for (int i = 0; i < slats.size(); ++i)
        if (!isFull[i]) return i;
    return -1;
}

void Inventory1::restore() {
    restoreTable("bag", slats, isFull);
    restoreTable("equipment", slatsEquipt, isFulls);
}

void Inventory1::save() {
    updateInventoryProgress(Json{{"bag", contentsOf(slats)}, {"equipment", contentsOf(slatsEquipt)}});
}

}  // namespace arcwood
