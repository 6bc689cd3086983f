// The hub's panels: none after loading, exactly the chosen one after each change, in index order.
#include <gtest/gtest.h>

#include "MenusTestScenes.hpp"
#include "menus/buttons.hpp"
#include "menus/levelsButton.hpp"
#include "platform/testing/Stage.hpp"

using platform::Stage;

namespace {

// Holds the three panels' own active flags in the order of their index in the panel list. The
// defaulted comparison lets a test check the whole state at once, so a wrong extra panel fails it
// as surely as a missing one.
struct Shown {
    bool inventory, upgrade, store;
    bool operator==(const Shown&) const = default;
};

Shown shown(const Stage& s) {
    return {s.object("/Hub/Inventory").activeSelf(), s.object("/Hub/Upgrade").activeSelf(),
            s.object("/Hub/Store").activeSelf()};
}

// Runs an operation by its registered name, as a button in content would. The lookup result is
// used unchecked, so the name must be one that buttons registers. The behaviour is fetched anew on
// every call, which keeps this usable after a scene load.
void call(Stage& s, const char* operation) {
    auto& b = s.get<arcwood::buttons>("/Flow");
    b.classInfo().operation(operation)->call(b);
}

}  // namespace

TEST(buttons, FreshHubShowsNoPanelWhateverTheSceneSaved) {
    Stage s(menus_test::hubScene());
    // Read before the first frame: the scene saves the panels as shown, so the hidden state after
    // the step must come from begin.
    EXPECT_EQ(shown(s), (Shown{true, true, true}));
    s.step();
    EXPECT_EQ(shown(s), (Shown{false, false, false}));
}

struct PanelCase {
    const char* operation;
    Shown after;
    friend void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.operation; }
};

class buttonsPanels : public ::testing::TestWithParam<PanelCase> {};

TEST_P(buttonsPanels, EachChangeLeavesExactlyItsPanelFromAnyState) {
    const PanelCase c = GetParam();
    // Four starting operations against four tested ones gives 16 pairs, including an operation
    // after itself, with a fresh stage for each pair.
    for (const char* before : {"toMine", "toInventory", "toUpGrade", "toStore"}) {
        Stage s(menus_test::hubScene());
        s.step();
        call(s, before);
        call(s, c.operation);
        EXPECT_EQ(shown(s), c.after) << before << " then " << c.operation;
        // The repeat would fail if an operation toggled its panel instead of setting it.
        call(s, c.operation);
        EXPECT_EQ(shown(s), c.after) << c.operation << " twice";
    }
}

INSTANTIATE_TEST_SUITE_P(All, buttonsPanels,
                         ::testing::Values(PanelCase{"toMine", {false, false, false}},
                                           PanelCase{"toInventory", {true, false, false}},
                                           PanelCase{"toUpGrade", {false, true, false}},
                                           PanelCase{"toStore", {false, false, true}}));

TEST(buttons, ShortPanelListStopsAtTheFirstMissingIndexAfterEarlierChanges) {
    Stage s(menus_test::hubScene(R"("/Hub/Inventory", "/Hub/Upgrade")"));
    s.step();  // begin fails at index 2 after hiding the first two
    EXPECT_EQ(shown(s), (Shown{false, false, true}));
    // The exception does not undo earlier work: index 0 is shown and index 1 hidden before index 2
    // is missed, so Store keeps its saved state.
    EXPECT_THROW(call(s, "toInventory"), platform::IndexError);
    EXPECT_EQ(shown(s), (Shown{true, false, true}));
}

TEST(buttons, StartTheGameHidesOnlyTheStartButton) {
    Stage s(menus_test::hubScene());
    s.step();
    // Opens a panel first, so that there is a choice which startTheGame could wrongly disturb.
    call(s, "toUpGrade");
    call(s, "startTheGame");
    EXPECT_FALSE(s.object("/Hub/Start").activeSelf());
    EXPECT_EQ(shown(s), (Shown{false, true, false}));
}

TEST(buttons, SceneOperationsLoadTheHubAndTheLevelAtTheEndOfTheFrame) {
    Stage s(menus_test::hubScene(), "{}", {R"({"objects": [{"name": "Level"}]})"});
    s.step();
    auto& level = s.get<arcwood::levelsButton>("/Flow");
    level.toLevelOpen();
    // The call just requests the load. The index stays 0 until the frame ends, so other behaviours
    // can finish their tick in the old scene.
    EXPECT_EQ(s.engine.sceneIndex(), 0);
    s.step();
    EXPECT_EQ(s.engine.sceneIndex(), 1);
    EXPECT_NE(s.engine.findByPath("/Level"), nullptr);
    s.engine.loadSceneNow(0);
    s.step();
    call(s, "toLevel0");
    // The hub is loaded again at the end of this step, after the ticks, so the new copy still has
    // its saved panels.
    s.step();
    EXPECT_EQ(s.engine.sceneIndex(), 0);
    EXPECT_EQ(shown(s), (Shown{true, true, true}));  // a fresh copy, before its begin
}
