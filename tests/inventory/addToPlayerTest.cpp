// Item buttons played through their clicks: buying with the money test and the first free slot,
// wearing into the strength and health slots, throwing away, returning to the bag.
#include <gtest/gtest.h>

#include "InventoryStage.hpp"

using inventory_testing::InventoryStage;
using inventory_testing::Names;

// Plays purchases, wearing, returns and throwing away through button clicks, then checks the
// record's money and stats and the item names under each slot. Each click also runs one frame, so
// a test sees the state after that frame. Wearing empties a bag slot at once, but its table entry
// frees only at a later tick, so tests that need the slot again run an extra frame first. The
// expected numbers start from strangth 10 and health 100: a ring costs 100 and adds 5 strangth, a
// vest costs 300 and adds 20 health.
struct BuyCase {
    const char* name;
    int money;
    int bagSlots;
    int buysBefore;  // rings bought first, filling the bag
    int moneyAfter;
    Names slot1;
    Names slot2;
    friend void PrintTo(const BuyCase& c, std::ostream* os) { *os << c.name; }
};

class addToPlayerBuy : public ::testing::TestWithParam<BuyCase> {};

TEST_P(addToPlayerBuy, TakesThePriceOnlyWithTheMoneyAndAFreeSlot) {
    const BuyCase c = GetParam();
    InventoryStage s(c.money, c.bagSlots);
    // These purchases use the same button as the one under test, so their price is already part of
    // moneyAfter.
    for (int i = 0; i < c.buysBefore; ++i) s.click("/Shop/Ring");
    s.click("/Shop/Ring");
    EXPECT_EQ(s.record().money, c.moneyAfter);
    EXPECT_EQ(s.in("/Bag/Slot1"), c.slot1);
    EXPECT_EQ(s.in("/Bag/Slot2"), c.slot2);
    EXPECT_EQ(s.in("/Bag/Slot0"), Names{}) << "the reserved slot never takes an item";
}

// The first two cases sit on either side of the price: 100 buys and leaves 0, 99 is refused.
// FullBag pays for two rings, 500 - 200 = 300, and the third is refused although the money would
// cover it.
INSTANTIATE_TEST_SUITE_P(All, addToPlayerBuy,
                         ::testing::Values(BuyCase{"MoneyEqualToCost", 100, 2, 0, 0, {"ringBag"}, {}},
                                           BuyCase{"OneBelowCost", 99, 2, 0, 99, {}, {}},
                                           BuyCase{"FullBag", 500, 2, 2, 300, {"ringBag"}, {"ringBag"}},
                                           BuyCase{"SecondGoesToTheNextSlot", 250, 2, 1, 50, {"ringBag"}, {"ringBag"}}),
                         [](const auto& p) { return std::string(p.param.name); });

// Two purchases cost 100 + 300, so 1000 becomes 600. The third click finds both visible slots
// taken and must not charge.
TEST(addToPlayer, AFullBagKeepsTheMoneyAndFillsNoSlotTwice) {
    InventoryStage s(1000, 2);
    s.click("/Shop/Ring");
    s.click("/Shop/Vest");
    s.click("/Shop/Ring");
    EXPECT_EQ(s.record().money, 600);
    EXPECT_EQ(s.in("/Bag/Slot1"), Names{"ringBag"});
    EXPECT_EQ(s.in("/Bag/Slot2"), Names{"vestBag"});
}

TEST(addToPlayer, WearingRaisesTheSlotsStatAndMovesTheItem) {
    InventoryStage s(1000);
    s.click("/Shop/Ring");
    s.click("/Shop/Vest");
    s.click("/Bag/Slot1/ringBag");
    s.click("/Bag/Slot2/vestBag");
    EXPECT_EQ(s.record().strangth, 15);
    EXPECT_EQ(s.record().health, 120);
    // The name changes because the worn form is a different template from the bag form, the one
    // named by itemButton.
    EXPECT_EQ(s.in("/Bag/Worn1"), Names{"ringWorn"});
    EXPECT_EQ(s.in("/Bag/Worn2"), Names{"vestWorn"});
    EXPECT_EQ(s.in("/Bag/Slot1"), Names{});
    EXPECT_EQ(s.in("/Bag/Slot2"), Names{});
}

TEST(addToPlayer, WearingIntoAnOccupiedSlotChangesNothing) {
    InventoryStage s(1000);
    s.click("/Shop/Ring");
    s.click("/Bag/Slot1/ringBag");
    s.step();  // the bag slot frees itself at its tick
    s.click("/Shop/Ring");
    // An assertion that stops the test, because the next click looks the button up by this path.
    ASSERT_EQ(s.in("/Bag/Slot1"), Names{"ringBag"});
    s.click("/Bag/Slot1/ringBag");
    EXPECT_EQ(s.record().strangth, 15);
    EXPECT_EQ(s.in("/Bag/Slot1"), Names{"ringBag"});
    EXPECT_EQ(s.in("/Bag/Worn1"), Names{"ringWorn"});
}

// The Bin button calls deletitem2 on the worn item above it: health goes 100, 120 and back to 100.
TEST(addToPlayer, ThrowingAWornItemAwayTakesItsBonusBack) {
    InventoryStage s(1000);
    s.click("/Shop/Vest");
    s.click("/Bag/Slot1/vestBag");
    s.click("/Bag/Worn2/vestWorn/Bin");
    EXPECT_EQ(s.record().health, 100);
    EXPECT_EQ(s.in("/Bag/Worn2"), Names{});
}

TEST(addToPlayer, ThrowingAwayWithTheSlotMarkedFreeRemovesTheItemWithoutTheStat) {
    // A worn ring whose slot the table calls free (as content or a script may leave it).
    InventoryStage s(1000);
    s.click("/Shop/Ring");
    s.click("/Bag/Slot1/ringBag");
    // Entry 1 belongs to the strength slot. With it cleared, the throw removes the object but
    // leaves the 5 points in place, so strangth stays 15.
    s.tables().isFulls[1] = false;
    s.click("/Bag/Worn1/ringWorn/Bin");
    EXPECT_EQ(s.record().strangth, 15);
    EXPECT_EQ(s.in("/Bag/Worn1"), Names{});
}

// The strangth and health here are the values expected after the item has gone back to the bag.
struct ReturnCase {
    const char* name;
    const char* shop;
    const char* bagForm;
    const char* wornSlot;
    int strangth;
    int health;
};

class addToPlayerReturn : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(addToPlayerReturn, TakesBackTheStatOfTheSlotTheItemSitsIn) {
    const ReturnCase c = GetParam();
    InventoryStage s(1000);
    s.click(c.shop);
    s.click(std::string("/Bag/Slot1/") + c.bagForm);
    // The case holds only the bag form's name, so the worn name is read from the slot. If nothing
    // was worn, at(0) throws and the test fails here.
    const std::string worn = s.in(c.wornSlot).at(0);
    s.step();  // the bag slot frees itself at its tick
    s.click(std::string(c.wornSlot) + "/" + worn);
    EXPECT_EQ(s.record().strangth, c.strangth);
    EXPECT_EQ(s.record().health, c.health);
    EXPECT_EQ(s.in("/Bag/Slot1"), Names{c.bagForm});
    EXPECT_EQ(s.in(c.wornSlot), Names{});
}

INSTANTIATE_TEST_SUITE_P(All, addToPlayerReturn,
                         ::testing::Values(ReturnCase{"Strength", "/Shop/Ring", "ringBag", "/Bag/Worn1", 10, 100},
                                           ReturnCase{"Health", "/Shop/Vest", "vestBag", "/Bag/Worn2", 10, 100}),
                         [](const auto& p) { return std::string(p.param.name); });

// With a single bag slot, the vest takes the place the ring left, so the ring has nowhere to
// return to.
TEST(addToPlayer, ReturningWithAFullBagLeavesTheItemWornAndTheStat) {
    InventoryStage s(1000, 1);
    s.click("/Shop/Ring");
    s.click("/Bag/Slot1/ringBag");
    s.step();
    s.click("/Shop/Vest");
    ASSERT_EQ(s.in("/Bag/Slot1"), Names{"vestBag"});
    s.click("/Bag/Worn1/ringWorn");
    EXPECT_EQ(s.record().strangth, 15);
    EXPECT_EQ(s.in("/Bag/Worn1"), Names{"ringWorn"});
}

TEST(addToPlayer, TwoButtonsOfOneItemInOneFrameActOnce) {
    InventoryStage s(1000);
    s.click("/Shop/Ring");
    s.click("/Bag/Slot1/ringBag");
    s.step();
    // Return and throw away together: the return goes through, the throw finds the item going.
    s.clickTogether({"/Bag/Worn1/ringWorn", "/Bag/Worn1/ringWorn/Bin"});
    // One removal gives 15 - 5 = 10; if both buttons acted, it would be 5.
    EXPECT_EQ(s.record().strangth, 10);
    EXPECT_EQ(s.in("/Bag/Slot1"), Names{"ringBag"});
    EXPECT_EQ(s.in("/Bag/Worn1"), Names{});
}

// Entry 0 of both tables is cleared by hand, and one frame must set it again. A reserved entry
// left free could be picked as a slot for an item.
TEST(addToPlayer, ATickMarksTheReservedEntriesOccupied) {
    InventoryStage s(1000);
    s.tables().isFull[0] = false;
    s.tables().isFulls[0] = false;
    s.step();
    EXPECT_TRUE(s.tables().isFull[0]);
    EXPECT_TRUE(s.tables().isFulls[0]);
}
