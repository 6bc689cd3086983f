#include "inventory/databace.hpp"

#include "hero/recordMath.hpp"
#include "inventory/inventoryProgress.hpp"

namespace arcwood {

ARCWOOD_REGISTER(databace);

void databace::describe(platform::Describer<databace>& d) {
    d.field("hs", &databace::hs)
        .field("Items", &databace::Items)
        .field("head", &databace::head)
        .minLength("Items", 3)
        .operation("bay0", &databace::bay0)
        .operation("Equipt0", &databace::Equipt0)
        .operation("unEquipt0", &databace::unEquipt0)
        .operation("Equipt1", &databace::Equipt1)
        .operation("Equipt2", &databace::Equipt2);
}

namespace {
// Each armoury keeps its own mark, by its object's path: one that never dressed the hero must
// not take off a helm that another put on.
constexpr const char* headsKey = "heads";
}  // namespace

void databace::begin() {
    // Without a saved value the scene's own starting value stays.
    const nlohmann::json& heads = inventoryProgress(headsKey);
    if (!heads.is_object()) {
        // A file from before the marks were kept apart holds one mark, of the hub's one armoury.
        if (const nlohmann::json& old = inventoryProgress("head"); old.is_boolean()) head = old.get<bool>();
        return;
    }
    const auto saved = heads.find(object().path());
    if (saved != heads.end() && saved->is_boolean()) head = saved->get<bool>();
}

// Each bonus is widened to 64 bits before it is multiplied, so negating the lowest 32-bit value
// cannot overflow. A speed of 5 with sign -1 adds -5.
void databace::applyBonuses(heroStats& record, const Item1& item, int sign) {
    record.health = addSaturating(record.health, static_cast<std::int64_t>(item.health) * sign);
    record.strangth = addSaturating(record.strangth, static_cast<std::int64_t>(item.stringth) * sign);
    record.speed = addSaturating(record.speed, static_cast<std::int64_t>(item.speed) * sign);
    record.mana = addSaturating(record.mana, static_cast<std::int64_t>(item.mana) * sign);
}

void databace::charge(heroStats& record, const Item1& item) {
    record.money = addSaturating(record.money, -static_cast<std::int64_t>(item.cost));
}

void databace::keepHead() {
    nlohmann::json heads = inventoryProgress(headsKey);
    if (!heads.is_object()) heads = nlohmann::json::object();
    heads[object().path()] = head;
    updateInventoryProgress(nlohmann::json{{headsKey, std::move(heads)}});
}

// Leaves `head` and the bonuses alone. Equipt0 makes its own charge and does not look for an
// earlier call of this.
void databace::bay0() {
    const Item1& item = Items[0].get();
    charge(*hs, item);
}

void databace::Equipt0() {
    if (head) return;
    const Item1& item = Items[0].get();
    heroStats& record = *hs;
    applyBonuses(record, item, 1);
    charge(record, item);
    head = true;
    // Must follow the assignment, because keepHead writes the field's current value.
    keepHead();
}

void databace::unEquipt0() {
    if (!head) return;
    const Item1& item = Items[0].get();
    heroStats& record = *hs;
    // Reverses the bonuses only; the price charged by Equipt0 is not paid back.
    applyBonuses(record, item, -1);
    head = false;
    keepHead();
}

void databace::Equipt1() {
    if (head) return;
    const Item1& item = Items[1].get();
    heroStats& record = *hs;
    applyBonuses(record, item, 1);
    charge(record, item);
}

void databace::Equipt2() {
    if (head) return;
    const Item1& item = Items[2].get();
    heroStats& record = *hs;
    applyBonuses(record, item, 1);
    charge(record, item);
}

}  // namespace arcwood
