#pragma once
#include <cstdint>

#include "hero/heroStats.hpp"
#include "inventory/Inventory1.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// A stat of the record that an item raises.
using heroStat = std::int32_t heroStats::*;

/// The behaviour of every item button: a shop button buys (type0), a bag item is worn (type1 into
/// the strength slot, type2 into the health slot), a worn item is thrown away (deletitem1,
/// deletitem2) or returned to the bag (retern). `itemButton` is the form the item takes when it
/// moves: the bag form for a shop button and a worn item, the worn form for a bag item.
/// An item whose object is already being destroyed ignores every further operation, so two
/// buttons of one item pressed in one frame act once.
class addToPlayer : public platform::Behaviour {
    ARCWOOD_COMPONENT(addToPlayer);

    platform::Template itemButton;
    /// Price in money for type0.
    std::int32_t cost = 0;
    /// The item's stat bonus.
    std::int32_t itemUP = 0;

    void begin() override;
    void tick() override;

    /// Buys: money for a copy of `itemButton` in the first free bag slot.
    void type0();
    /// Wears a strength item: strangth rises by itemUP.
    void type1();
    /// Wears a health item: health rises by itemUP.
    void type2();
    /// Throws a worn strength item away, taking its bonus back while slot 1 is marked occupied.
    void deletitem1();
    /// Throws a worn health item away, taking its bonus back while slot 2 is marked occupied.
    void deletitem2();
    /// Returns a worn item to the first free bag slot, taking back the bonus of the stat of the
    /// slot it sits in (health in the health slot, strangth otherwise).
    void retern();

private:
    // Spelled with its namespace: the field's name hides the class's name inside this class.
    platform::Ref<::arcwood::heroStats> heroStats;
    platform::Ref<Inventory1> inventory;

    /// Fails the operation when `itemButton` is unset, before anything has changed.
    void requireForm() const;
    /// Whether this item or a parent of it is already being destroyed.
    bool isGoing() const;
    /// Wears the item into equipment slot `index`, raising `stat`.
    void wear(int index, heroStat stat);
    /// Throws the worn item away; the bonus is taken from `stat` while slot `index` is occupied.
    void throwAway(int index, heroStat stat);
};

}  // namespace arcwood
