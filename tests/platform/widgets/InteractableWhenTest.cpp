// A button's interactable flag follows a condition on a number field: the revive needs 20 jems,
// a purchase the money its price asks; a greyed button takes no click.
#include <gtest/gtest.h>

#include "hero/heroStats.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "platform/widgets/InteractableWhen.hpp"
#include "hero/health.hpp"

// The values sit on both sides of the bound, 19 and 20, which shows that the bound itself counts
// as enough.
TEST(InteractableWhen, TheReviveIsGreyedWithFewerThan20Jems) {
    LevelPlay g;
    g.start();
    auto& stats = g.stage.get<arcwood::heroStats>("/Stats");
    const auto& revive = g.stage.get<platform::Button>("/Canvas/DeathScreen/Revive");
    // The expected flag alternates, so each round on this one stage has to change it and a flag
    // stuck at either value fails.
    for (const auto& [jems, interactable] :
         {std::pair{19, false}, std::pair{20, true}, std::pair{0, false}, std::pair{500, true}}) {
        stats.jem = jems;
        arcwood::health::HP = 0.0f;
        g.stage.step(2);  // the death screen shows, then its buttons begin
        EXPECT_EQ(revive.interactable, interactable) << jems;
    }
    stats.jem = 19;
    // The last round left 500 jems and an enabled button, so a step is needed for the condition to
    // see 19 before the click.
    g.stage.step();
    g.click("/Canvas/DeathScreen/Revive");
    EXPECT_TRUE(g.shown("/Canvas/DeathScreen"));
    EXPECT_EQ(stats.jem, 19);
}

// Both amounts are the money field of a heroStats, told apart by object path. With 50 against 60
// the button is greyed, and with 60 against 60 it is enabled.
TEST(InteractableWhen, TheBoundCanBeAnotherFieldSuchAsAPrice) {
    platform::Stage s(R"({"objects": [
      {"name": "Stats", "components": {"heroStats": {"money": 50}}},
      {"name": "Price", "components": {"heroStats": {"money": 60}}},
      {"name": "Buy", "components": {"Button": {},
        "InteractableWhen": {"object": "/Stats", "component": "heroStats", "field": "money",
                             "atLeastObject": "/Price", "atLeastComponent": "heroStats", "atLeastField": "money"}}}]})");
    s.useTemporaryDataFolder();
    s.step();
    EXPECT_FALSE(s.get<platform::Button>("/Buy").interactable);
    s.get<arcwood::heroStats>("/Stats").money = 60;  // money equal to the price is enough
    s.step();
    EXPECT_TRUE(s.get<platform::Button>("/Buy").interactable);
}

// The scene still loads with the unknown field gold. The failure appears in the log once the steps
// run, unlike a Button's broken watched field, which stops the load.
TEST(InteractableWhen, AFieldThatIsNotThereFailsItsStepWithANamedMessage) {
    platform::Stage s(R"({"objects": [
      {"name": "Stats", "components": {"heroStats": {}}},
      {"name": "Buy", "components": {"Button": {},
        "InteractableWhen": {"object": "/Stats", "component": "heroStats", "field": "gold", "atLeast": 1}}}]})");
    s.useTemporaryDataFolder();
    s.step(3);
    // The lines are joined because the message may stand anywhere in the log, not just at its end.
    std::string log;
    for (const auto& line : s.engine.log.lines()) log += line.text + "\n";
    EXPECT_NE(log.find("heroStats has no field 'gold'"), std::string::npos) << log;
}

// Both buttons watch w1 with a bound of 1. While it is false, 0 misses the bound, so Equip is
// greyed and Buy, which has unless, is enabled. Setting it to true swaps the two.
TEST(InteractableWhen, UnlessTurnsTheConditionRoundAndABoolCountsAsZeroOrOne) {
    platform::Stage s(R"({"objects": [
      {"name": "Stats", "components": {"heroStats": {"w1": false}}},
      {"name": "Buy", "components": {"Button": {},
        "InteractableWhen": {"object": "/Stats", "component": "heroStats", "field": "w1", "atLeast": 1, "unless": true}}},
      {"name": "Equip", "components": {"Button": {},
        "InteractableWhen": {"object": "/Stats", "component": "heroStats", "field": "w1", "atLeast": 1}}}]})");
    s.useTemporaryDataFolder();
    s.step();
    EXPECT_TRUE(s.get<platform::Button>("/Buy").interactable);
    EXPECT_FALSE(s.get<platform::Button>("/Equip").interactable);
    s.get<arcwood::heroStats>("/Stats").w1 = true;
    s.step();
    EXPECT_FALSE(s.get<platform::Button>("/Buy").interactable);
    EXPECT_TRUE(s.get<platform::Button>("/Equip").interactable);
}
