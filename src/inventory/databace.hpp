#pragma once
#include "hero/heroStats.hpp"
#include "inventory/Item1.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The item database of the armoury: buys items and puts their bonuses on and off the record
/// directly. Item 0 is worn and taken off (guarded by `head`); items 1 and 2 are applied and
/// charged again at every call, and not while item 0 is worn. No operation tests the balance,
/// so money can become negative. `head` is kept in the progress file's "inventory" section under
/// the armoury's object path, so after a scene load item 0 can still be taken off from the
/// armoury that put it on, and is not worn twice.
class databace : public platform::Behaviour {
    ARCWOOD_COMPONENT(databace);

    platform::Ref<heroStats> hs;
    /// The item list; indexes 0, 1 and 2 are used.
    platform::List<platform::Record<Item1>> Items;
    /// True while the bonuses of Items[0] are worn.
    bool head = false;

    void begin() override;
    /// Charges Items[0]'s price; nothing else.
    void bay0();
    void Equipt0();
    void unEquipt0();
    void Equipt1();
    void Equipt2();

private:
    /// Adds (sign 1) or takes off (sign -1) an item's four bonuses, with the fixed mapping.
    static void applyBonuses(heroStats& record, const Item1& item, int sign);
    void charge(heroStats& record, const Item1& item);
    void keepHead();
};

}  // namespace arcwood
