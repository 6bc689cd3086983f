// Items lying in the world: every new touch of the hero while the bag has room adds a copy.
#include <gtest/gtest.h>

#include "InventoryStage.hpp"

using inventory_testing::InventoryStage;
using inventory_testing::Names;

namespace {

// Starts with a comma because inventoryScene appends it after the last object of its own list.
const char* const heroAndPickup = R"(,
  {"name": "Hero", "tag": "Player", "components": {"RigidBody": {"gravityScale": 0}, "Collider": {"shape": "circle", "radius": 0.5}}},
  {"name": "Stranger", "tag": "Untagged", "position": [-10, 0, 0],
   "components": {"RigidBody": {"gravityScale": 0}, "Collider": {"shape": "circle", "radius": 0.5}}},
  {"name": "Found", "position": [10, 0, 0], "components": {"Collider": {"size": [0.6, 0.6], "isTrigger": true},
                                                          "pickup": {"itemButton": "ringBag"}}})";

// Moves the named object onto the pickup's position, so their colliders overlap.
void touch(InventoryStage& s, const std::string& who) {
    s.stage.object(who).setPosition(s.stage.object("/Found").position());
    s.stage.step(2);  // a physics step finds the contact
}
// Moving far away ends the contact, without which the next touch would not count as new.
void leave(InventoryStage& s, const std::string& who) {
    s.stage.object(who).setPosition({0.0f, 20.0f, 0.0f});
    s.stage.step(2);
}

}  // namespace

// Two slots make the third touch the refused one, which must leave two rings in total. Money
// starts at 0, so picking up costs nothing.
TEST(pickup, EachNewTouchOfTheHeroAddsACopyWhileTheBagHasRoom) {
    InventoryStage s(0, 2, heroAndPickup);
    touch(s, "/Hero");
    EXPECT_EQ(s.in("/Bag/Slot1"), Names{"ringBag"});
    s.stage.step(3);  // staying on it is one contact
    EXPECT_EQ(s.in("/Bag/Slot2"), Names{});
    leave(s, "/Hero");
    touch(s, "/Hero");
    EXPECT_EQ(s.in("/Bag/Slot2"), Names{"ringBag"});
    leave(s, "/Hero");
    touch(s, "/Hero");
    EXPECT_EQ(s.in("/Bag/Slot1").size() + s.in("/Bag/Slot2").size(), 2u) << "a full bag takes nothing";
    EXPECT_NE(s.stage.engine.findByPath("/Found"), nullptr) << "the pickup stays";
}

// The stranger has the same body and collider as the hero but a different tag, so a failure here
// points to the test of who is touching, not to the physics.
TEST(pickup, OnlyTheHeroPicksUp) {
    InventoryStage s(0, 2, heroAndPickup);
    touch(s, "/Stranger");
    EXPECT_EQ(s.in("/Bag/Slot1"), Names{});
}
