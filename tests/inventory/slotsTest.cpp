// Slots free their entries only at their own tick with no children; drop empties a slot and
// leaves every stat alone.
#include <gtest/gtest.h>

#include "InventoryStage.hpp"
#include "inventory/slots.hpp"

using inventory_testing::InventoryStage;
using inventory_testing::Names;

TEST(slots, DropOnTheEquipmentSlotRemovesTheItemAndKeepsItsBonus) {
    InventoryStage s(1000);
    s.click("/Shop/Ring");
    s.click("/Bag/Slot1/ringBag");
    s.stage.get<arcwood::slots>("/Bag/Worn1").drop();
    s.step(2);  // gone at the end of this frame, freed at the slot's next tick
    EXPECT_EQ(s.in("/Bag/Worn1"), Names{});
    EXPECT_EQ(s.record().strangth, 15);
    EXPECT_FALSE(s.tables().isFulls[1]);
}

TEST(slots, ASlotEmptiedInAFrameTakesNoItemInThatFrame) {
    InventoryStage s(1000, 1);
    s.click("/Shop/Ring");
    // Drop and buy in one frame: the slot still counts as occupied, so the purchase is refused.
    s.stage.get<arcwood::slots>("/Bag/Slot1").drop();
    s.click("/Shop/Vest");
    EXPECT_EQ(s.in("/Bag/Slot1"), Names{});
    EXPECT_EQ(s.record().money, 900);
    EXPECT_TRUE(s.tables().isFull[1]);
    s.step();  // the slot's tick frees it
    EXPECT_FALSE(s.tables().isFull[1]);
    s.click("/Shop/Vest");
    EXPECT_EQ(s.in("/Bag/Slot1"), Names{"vestBag"});
    EXPECT_EQ(s.record().money, 600);
}
