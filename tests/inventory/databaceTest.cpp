// The armoury's item database, played through its buttons: item 0 worn and taken off under the
// guard of head, items 1 and 2 applied and charged at every press, no balance test.
#include <gtest/gtest.h>

#include <vector>

#include "ItemRecords.hpp"
#include "hero/heroStats.hpp"
#include "inventory/databace.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/content/Content.hpp"
#include "platform/testing/Stage.hpp"

namespace {

// Drives one or two databace objects through buttons and compares the hero's whole record, plus
// the worn mark head, after the presses. The scene gives every operation a button of the same
// name, so pressing "Equipt0" clicks "/Equipt0", which calls that operation on "/Armoury". Stats
// and money live in the shared heroStats record, while head belongs to each databace. Both are
// expected to carry over a scene load.
std::string armouryScene(int money) {
    std::string buttons;
    for (const char* op : {"bay0", "Equipt0", "unEquipt0", "Equipt1", "Equipt2"})
        buttons += std::string(R"(, {"name": ")") + op + R"(", "components": {"Button": {"onClick": [
          {"object": "/Armoury", "behaviour": "databace", "operation": ")" +
                   op + R"("}]}}})";
    return R"({"objects": [
      {"name": "Stats", "tag": "heroStats", "components": {"heroStats": {"health": 100, "strangth": 10, "speed": 2, "mana": 50,
                                                                          "money": )" +
           std::to_string(money) + R"(}}},
      {"name": "Armoury", "components": {"databace": {"hs": "/Stats",
        "Items": ["items/helm.json", "items/scroll.json", "items/brew.json"]}}})" +
           buttons + R"(
    ]})";
}

struct Armoury {
    explicit Armoury(int money)
        : Armoury(platform::Content::fromText({armouryScene(money)}, "{}", inventory_testing::itemRecords)) {}
    // Runs one frame first, so the components have begun before any press.
    explicit Armoury(std::shared_ptr<platform::Content> content) : stage(std::move(content), 0) { stage.step(); }
    void press(const std::string& op) {
        stage.get<platform::Button>("/" + op).click();
        stage.step();
    }
    // Compared as a whole, so a change to a number the operation should leave alone also fails the
    // test.
    struct Numbers {
        int health, strangth, speed, mana, money;
        bool head;
        bool operator==(const Numbers&) const = default;
        friend void PrintTo(const Numbers& n, std::ostream* os) {
            *os << "health " << n.health << " strangth " << n.strangth << " speed " << n.speed << " mana " << n.mana
                << " money " << n.money << " head " << n.head;
        }
    };
    // The mark comes from "/Armoury" alone; a second armoury's mark has to be read separately.
    Numbers numbers() const {
        const auto& r = stage.get<arcwood::heroStats>("/Stats");
        return {r.health, r.strangth, r.speed, r.mana, r.money, stage.get<arcwood::databace>("/Armoury").head};
    }
    platform::Stage stage;
};

struct PressCase {
    const char* name;
    int money;
    std::vector<const char*> presses;
    Armoury::Numbers after;
};

}  // namespace

class databacePresses : public ::testing::TestWithParam<PressCase> {};

TEST_P(databacePresses, EndWithTheseNumbers) {
    const PressCase c = GetParam();
    Armoury a(c.money);
    for (const char* op : c.presses) a.press(op);
    EXPECT_EQ(a.numbers(), c.after);
}

// The helm adds 30 health, 4 strangth, 1 speed and 10 mana for 900; the scroll adds 2 strangth and
// 5 mana for 250; the brew takes 10 health and adds 5 strangth and 1 speed for 1500. Taking the
// helm off refunds nothing, so on, off, on gives 1000 - 900 - 900 = -800. While the helm is worn,
// Equipt1 and Equipt2 neither apply nor charge. bay0 charges 900 without touching the stats or
// head.
INSTANTIATE_TEST_SUITE_P(
    All, databacePresses,
    ::testing::Values(
        PressCase{"Equipt0Twice", 1000, {"Equipt0", "Equipt0"}, {130, 14, 3, 60, 100, true}},
        PressCase{"unEquipt0First", 1000, {"unEquipt0"}, {100, 10, 2, 50, 1000, false}},
        PressCase{"OnOffOnChargesTwice", 1000, {"Equipt0", "unEquipt0", "Equipt0"}, {130, 14, 3, 60, -800, true}},
        PressCase{"Equipt1ThreeTimes", 1000, {"Equipt1", "Equipt1", "Equipt1"}, {100, 16, 2, 65, 250, false}},
        PressCase{"Equipt1WithItem0Worn", 1000, {"Equipt0", "Equipt1", "Equipt2"}, {130, 14, 3, 60, 100, true}},
        PressCase{"Equipt2WithANegativeBonusIntoDebt", 1000, {"Equipt2"}, {90, 15, 3, 50, -500, false}},
        PressCase{"bay0IntoANegativeBalance", 100, {"bay0"}, {100, 10, 2, 50, -800, false}}),
    [](const auto& p) { return std::string(p.param.name); });

// Subtracting 900 would give -2147483900, below the 32-bit minimum of -2147483648, so the balance
// must stop at that minimum.
TEST(databace, ChargesStopAtTheLowestBalanceInsteadOfWrapping) {
    Armoury a(-2147483000);
    a.press("bay0");
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would not
    // give an int constant.
    EXPECT_EQ(a.numbers().money, -2147483647 - 1);
}

TEST(databace, AMissingRecordFailsTheOperationBeforeAnyChange) {
    Armoury a(1000);
    // The list is shortened after loading, since a scene with fewer than three entries is refused.
    // Only item 0 remains, so both presses ask for a record that is gone.
    a.stage.get<arcwood::databace>("/Armoury").Items.items().resize(1);
    a.press("Equipt2");
    a.press("Equipt1");
    EXPECT_EQ(a.numbers(), (Armoury::Numbers{100, 10, 2, 50, 1000, false}));
    // The failure reaches the engine's log and does not escape from the press.
    EXPECT_FALSE(a.stage.engine.log.lines().empty());
}

TEST(databace, WornHeadOutlivesASceneLoad) {
    Armoury a(1000);
    a.press("Equipt0");
    a.stage.engine.loadSceneNow(0);
    a.stage.step();
    EXPECT_TRUE(a.numbers().head);
    // If the load had lost the mark, this press would do nothing and the next would add the helm
    // again, giving health 160 instead of 130.
    a.press("unEquipt0");
    a.press("Equipt0");
    // The helm's bonuses were taken off once and put on once again: the record saw them once.
    EXPECT_EQ(a.numbers(), (Armoury::Numbers{130, 14, 3, 60, -800, true}));
}

TEST(databace, EachArmouryKeepsItsOwnWornMarkThroughASceneLoad) {
    std::string scene = armouryScene(2000);
    // The last ']' closes the objects array, so the second armoury and its buttons join the same
    // scene and share "/Stats".
    scene.insert(scene.rfind(']'), R"(,
      {"name": "Second", "components": {"databace": {"hs": "/Stats",
        "Items": ["items/helm.json", "items/scroll.json", "items/brew.json"]}}},
      {"name": "SecondOff", "components": {"Button": {"onClick": [
        {"object": "/Second", "behaviour": "databace", "operation": "unEquipt0"}]}}},
      {"name": "SecondScroll", "components": {"Button": {"onClick": [
        {"object": "/Second", "behaviour": "databace", "operation": "Equipt1"}]}}})");
    Armoury a(platform::Content::fromText({scene}, "{}", inventory_testing::itemRecords));
    a.press("Equipt0");
    a.stage.engine.loadSceneNow(0);
    a.stage.step();
    EXPECT_TRUE(a.numbers().head);
    EXPECT_FALSE(a.stage.get<arcwood::databace>("/Second").head);
    // The second armoury never put the helm on: it takes nothing off, and its scroll is usable.
    a.press("SecondOff");
    a.press("SecondScroll");
    // The helm and one scroll have been paid for: 2000 - 900 - 250 = 850, with strangth 10 + 4 + 2
    // = 16 and mana 50 + 10 + 5 = 65.
    EXPECT_EQ(a.numbers(), (Armoury::Numbers{130, 16, 3, 65, 850, true}));
    a.press("unEquipt0");
    // Only the helm's bonuses leave; the scroll's 2 strangth and 5 mana stay, and so does the
    // money spent.
    EXPECT_EQ(a.numbers(), (Armoury::Numbers{100, 12, 2, 55, 850, false}));
}

TEST(databace, ATooShortItemListIsAContentError) {
    const std::string scene = R"({"objects": [{"name": "Stats", "components": {"heroStats": {}}},
      {"name": "Armoury", "components": {"databace": {"hs": "/Stats", "Items": ["items/helm.json", "items/scroll.json"]}}}]})";
    try {
        // The list length is checked while the stage is built, so the error arrives before any
        // frame runs.
        platform::Stage s(platform::Content::fromText({scene}, "{}", inventory_testing::itemRecords), 0);
        FAIL() << "loaded";
    } catch (const platform::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("databace.Items: needs at least 3 entries"), std::string::npos)
            << e.what();
    }
}
