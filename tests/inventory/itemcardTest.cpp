// Item records on cards and in slots: filled once when they begin, numbers as plain decimals;
// a bad record stops the content with its file and field.
#include <gtest/gtest.h>

#include "ItemRecords.hpp"
#include "inventory/Item1.hpp"
#include "inventory/itemcard.hpp"
#include "inventory/slotItems.hpp"
#include "platform/content/Content.hpp"
#include "platform/widgets/Image.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace {

// Loads item records from text and checks how they reach the screen and which ones are refused.
// The scene's card copies a record into its labels and image, and its slot shows only the record's
// picture, both after the first frame. The remaining tests expect a ContentError while the content
// or the stage is being built, and look for the file or object path and the field in its message.
const char* const cardScene = R"({"objects": [
  {"name": "Card", "components": {"itemcard": {"item": "items/brew.json", "itemName": "/Card/Name", "art": "/Card/Art",
     "health": "/Card/Health", "mana": "/Card/Mana", "stringth": "/Card/Strength", "speed": "/Card/Speed", "cost": "/Card/Cost"}},
   "children": [
     {"name": "Name", "components": {"TextLabel": {}}}, {"name": "Art", "components": {"Image": {}}},
     {"name": "Health", "components": {"TextLabel": {}}}, {"name": "Mana", "components": {"TextLabel": {}}},
     {"name": "Strength", "components": {"TextLabel": {}}}, {"name": "Speed", "components": {"TextLabel": {}}},
     {"name": "Cost", "components": {"TextLabel": {}}}]},
  {"name": "Slot", "components": {"Image": {}, "slotItems": {"item": "items/helm.json", "ID": 3, "art": "/Slot"}}}
]})";

std::string label(const platform::Stage& s, const std::string& path) { return s.get<platform::TextLabel>(path).text; }

}  // namespace

TEST(itemcard, ShowsTheRecordOnceInPlainDecimals) {
    platform::Stage s(platform::Content::fromText({cardScene}, "{}", inventory_testing::itemRecords), 0);
    s.step();
    EXPECT_EQ(label(s, "/Card/Name"), "Berserker brew");
    EXPECT_EQ(s.get<platform::Image>("/Card/Art").sprite, "item-brew");
    // A negative bonus keeps its sign, and the zero below is written out rather than left blank.
    EXPECT_EQ(label(s, "/Card/Health"), "-10");
    EXPECT_EQ(label(s, "/Card/Mana"), "0");
    EXPECT_EQ(label(s, "/Card/Strength"), "5");
    EXPECT_EQ(label(s, "/Card/Speed"), "1");
    EXPECT_EQ(label(s, "/Card/Cost"), "1500");
    // The label is overwritten after the card has filled it. A card that refreshed every frame
    // would put 1500 back.
    s.get<platform::TextLabel>("/Card/Cost").text = "changed";
    s.step();
    EXPECT_EQ(label(s, "/Card/Cost"), "changed") << "filled once";
}

TEST(slotItems, ShowsTheRecordsPicture) {
    platform::Stage s(platform::Content::fromText({cardScene}, "{}", inventory_testing::itemRecords), 0);
    s.step();
    EXPECT_EQ(s.get<platform::Image>("/Slot").sprite, "item-helm");
    // The picture is already there after the first frame; calling addItem again must leave it the
    // same.
    s.get<arcwood::slotItems>("/Slot").addItem();
    EXPECT_EQ(s.get<platform::Image>("/Slot").sprite, "item-helm");
}

// The message is matched as a part of the error text, so it need not be the whole of it.
struct BadRecord {
    const char* record;
    const char* message;
};

class Item1Bad : public ::testing::TestWithParam<BadRecord> {};

TEST_P(Item1Bad, StopsTheContentNamingFileAndField) {
    const BadRecord c = GetParam();
    try {
        // The scene has no objects, so the error must come from reading the records themselves,
        // even when nothing refers to them.
        platform::Content::fromText({R"({"objects": []})"}, "{}",
                                    std::string(R"({"items/bad.json": )") + c.record + "}");
        // Reached only if no error was thrown; it records the failure and leaves the test.
        FAIL() << "accepted " << c.record;
    } catch (const platform::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

// Each case is wrong in one way. A cost of -5 is refused, although bonuses may be negative, as the
// brew's health of -10 is. The key "strength" is refused because the field is spelled stringth.
// The ID 4294967296 is 2 to the 32nd, which would become 0 if cut to 32 bits. Cases are named by
// index, since the messages hold characters that test names do not allow.
INSTANTIATE_TEST_SUITE_P(
    All, Item1Bad,
    ::testing::Values(
        BadRecord{
            R"({"ID": 1, "itemName": "A", "art": "x", "health": "ten", "mana": 0, "stringth": 0, "speed": 0, "cost": 0})",
            "items/bad.json: health: expected a whole number"},
        BadRecord{R"({"ID": 1, "itemName": "A", "art": "x", "health": 0, "mana": 0, "stringth": 0, "speed": 0})",
                  "items/bad.json: cost: missing"},
        BadRecord{
            R"({"ID": 1, "itemName": "A", "art": "x", "health": 0, "mana": 0, "stringth": 0, "speed": 0, "cost": -5})",
            "items/bad.json: cost: must not be negative"},
        BadRecord{
            R"({"ID": 1, "itemName": 7, "art": "x", "health": 0, "mana": 0, "stringth": 0, "speed": 0, "cost": 0})",
            "items/bad.json: itemName: expected a text"},
        BadRecord{
            R"({"ID": 1, "itemName": "A", "art": "x", "health": 0, "mana": 0, "stringth": 0, "speed": 0, "cost": 0,
                      "strength": 4})",
            "items/bad.json: strength: no such field"},
        BadRecord{
            R"({"ID": 4294967296, "itemName": "A", "art": "x", "health": 0, "mana": 0, "stringth": 0, "speed": 0, "cost": 0})",
            "items/bad.json: ID: expected a whole number in 32 bits"},
        BadRecord{R"([1, 2])", "items/bad.json: an item record is an object"}),
    [](const auto& p) { return "Case" + std::to_string(p.index); });

// The records given are valid, but none has the path the card asks for. The message names the
// object, the component's field and the wanted record, so the wrong reference can be found in the
// content.
TEST(itemcard, AReferenceToNoRecordIsAContentErrorNamingTheField) {
    const std::string scene =
        R"({"objects": [{"name": "Card", "components": {"itemcard": {"item": "items/none.json"}}}]})";
    try {
        platform::Stage s(platform::Content::fromText({scene}, "{}", inventory_testing::itemRecords), 0);
        FAIL() << "loaded";
    } catch (const platform::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("/Card: itemcard.item: no record 'items/none.json'"), std::string::npos)
            << e.what();
    }
}
