// Buttons: one click a frame, the engine's own actions (show, hide, load a scene) and actions
// that run only when an earlier action of the same click changed a watched field.
#include <gtest/gtest.h>

#include "platform/Recorder.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/testing/Stage.hpp"

using platform::Button;
using platform::Stage;

namespace {

// Buy lists its actions in a needed order: haggle changes price first, so the show that watches
// price has a change to see, while the hide has no condition. Toast starts inactive, so finding it
// active proves that the show ran.
const char* kShop = R"({"objects": [
    {"name": "Toast", "active": false},
    {"name": "Panel"},
    {"name": "Buy", "components": {
      "RuleKeeper": {"targets": ["/Toast", "/Panel"], "price": 2},
      "Button": {"onClick": [
        {"object": "/Buy", "behaviour": "RuleKeeper", "operation": "haggle"},
        {"show": "/Toast", "onlyIfChanged": {"object": "/Buy", "component": "RuleKeeper", "field": "price"}},
        {"hide": "/Panel"}]}}},
    {"name": "Next", "components": {"Button": {"onClick": [{"loadScene": 1}]}}}
  ]})";

}  // namespace

// The price tells accepted clicks apart from ignored ones. It starts at 2, the first click brings
// it to 1, the second in the same frame leaves it there, and a click after the step brings it to
// 0.
TEST(Button, TakesOneClickAFrame) {
    Stage s(kShop);
    auto& buy = s.get<Button>("/Buy");
    buy.click();
    buy.click();
    EXPECT_EQ(s.get<testing_support::RuleKeeper>("/Buy").price, 1);
    EXPECT_EQ(buy.clickCount(), 1);
    s.step();
    buy.click();
    EXPECT_EQ(s.get<testing_support::RuleKeeper>("/Buy").price, 0);
    EXPECT_EQ(buy.clickCount(), 2);
}

// The first click takes price from 2 to 1, so both Toast and Panel change. In the second round
// price starts at 0, where haggle leaves it, so the watched action must stay idle.
TEST(Button, AWatchedActionRunsOnlyAfterAChange) {
    Stage s(kShop);
    s.get<Button>("/Buy").click();
    EXPECT_TRUE(s.object("/Toast").activeSelf());
    EXPECT_FALSE(s.object("/Panel").activeSelf());
    // Toast is still showing from the first click, so it has to be hidden again or the last check
    // could not tell a skipped action from one that ran.
    s.object("/Toast").setActive(false);
    s.get<testing_support::RuleKeeper>("/Buy").price = 0;
    // Without a new frame the second click would be ignored whatever the price, and the test would
    // prove nothing.
    s.step();
    s.get<Button>("/Buy").click();
    EXPECT_FALSE(s.object("/Toast").activeSelf()) << "nothing changed, so no toast";
}

TEST(Button, LoadsASceneByBuildIndexAtTheEndOfTheFrame) {
    Stage s(kShop, "{}", {R"({"objects": [{"name": "Elsewhere"}]})"});
    s.get<Button>("/Next").click();
    // The click only asks for the scene, so the old objects can still be looked up until the step
    // ends the frame.
    EXPECT_NO_THROW(s.object("/Buy"));
    s.step();
    EXPECT_EQ(s.engine.sceneIndex(), 1);
    EXPECT_NE(s.engine.findByPath("/Elsewhere"), nullptr);
}

TEST(Button, ASceneBeyondTheBuildListIsLoggedAndNothingChanges) {
    Stage s(R"({"objects": [{"name": "Next", "components": {"Button": {"onClick": [{"loadScene": 7}]}}}]})");
    s.get<Button>("/Next").click();
    s.step();
    EXPECT_EQ(s.engine.sceneIndex(), 0);
    // An ASSERT stops the test here, because back() must not be called on an empty log.
    ASSERT_FALSE(s.engine.log.lines().empty());
    EXPECT_NE(s.engine.log.lines().back().text.find("no scene has build index 7"), std::string::npos);
}

TEST(Button, BrokenActionsNameTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"show": "/Nobody"}])", "reference '/Nobody' names no object"},
        {R"([{"loadScene": -1}])", "expected a build index"},
        {R"([{"loadScene": 1, "colour": 2}])", "unknown key 'colour'"},
        {R"([{"hide": "/B", "onlyIfChanged": {"object": "/B", "component": "Button", "field": "nope"}}])",
         "Button has no field 'nope'"},
        {R"([{"hide": "/B", "onlyIfChanged": {"object": "/B", "component": "RuleKeeper", "field": "price"}}])",
         "object '/B' has no RuleKeeper"},
    };
    for (const auto& [actions, expected] : cases) {
        try {
            // The case's list becomes the onClick of an object B, and the closing text ends
            // Button, components, B, the array and the root in turn.
            Stage s(std::string(R"({"objects": [{"name": "B", "components": {"Button": {"onClick": )") + actions +
                    "}}}]}");
            // Reached only when the constructor did not throw, which means the broken action was
            // accepted.
            ADD_FAILURE() << "loaded: " << actions;
        } catch (const platform::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("scene 0: /B: Button.onClick"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}
