// The loader: content from inline text, and bad content stopping with one message that names the
// file, the object and the field, with nothing of the scene left behind.
#include <gtest/gtest.h>

#include "platform/Recorder.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/testing/Stage.hpp"

using platform::ContentError;
using platform::Stage;

// The reference is compared by id with the object found by path, so it must lead to that very
// object and not to one that merely looks the same.
TEST(ContentLoader, SetsDescribedFieldsAndReferences) {
    Stage s(R"({"objects": [
        {"name": "Hero", "tag": "Player"},
        {"name": "Watcher", "components": {"Recorder": {"label": "w", "target": "/Hero", "failInTick": false}}}]})");
    EXPECT_EQ(s.get<testing_support::Recorder>("/Watcher").label, "w");
    EXPECT_EQ(s.get<testing_support::Recorder>("/Watcher").target.id(), s.object("/Hero").id());
    EXPECT_EQ(s.engine.findWithTag("Player").id(), s.object("/Hero").id());
}

// Each case holds a scene with one fault and a part of the message it must cause. Some parts leave
// out the "scene 0: /A" prefix, so those cases do not check the place.
TEST(ContentLoader, BadContentNamesFileObjectAndField) {
    struct Case {
        const char* scene;
        const char* expected;
    };
    // The RuleKeeper cases keep all its rules but one, so the message can come only from that one.
    // Listing "/A" twice counts as two entries, which meets the minimum of two targets without a
    // second object. The last case gives three `enamyp` entries but two start times, and expects a
    // demand for three.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": {"NoSuchClass": {}}}]})",
         "scene 0: /A: unknown class 'NoSuchClass'"},
        {R"({"objects": [{"name": "A", "components": {"Recorder": {"nope": 1}}}]})",
         "scene 0: /A: Recorder.nope: no such field"},
        {R"({"objects": [{"name": "A", "components": {"Recorder": {"label": 3}}}]})",
         "scene 0: /A: Recorder.label: expected a text"},
        {R"({"objects": [{"name": "A", "components": {"Recorder": {"target": "/Nobody"}}}]})",
         "scene 0: /A: Recorder.target: reference '/Nobody' names no object"},
        {R"({"objects": [{"name": "A", "components": {"Recorder": {"ticks": 3}}}]})",
         "Recorder.ticks: is set at run time"},
        {R"({"objects": [{"name": "A", "components": {"Recorder": {"spawnOnTick": "ghost"}}}]})",
         "no template named 'ghost'"},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "scene 0: /A: unknown key 'colour'"},
        {R"({"objects": [{"name": "A", "position": [1]}]})", "scene 0: /A: position"},
        {R"({"objects": [{"name": "A/B"}]})", "holds '/'"},
        {R"({"objects": [ {"name": "A"}, ]})", "scene 0: [json.exception.parse_error"},
        {R"({"things": []})", "scene 0: unknown key 'things'"},
        {R"({"objects": [{"name": "A", "components": {"Button": {"onClick": [{"object": "/A", "behaviour": "Recorder", "operation": "poke"}]}}}]})",
         "object '/A' has no Recorder"},
        // The rules a class's description states.
        {R"({"objects": [{"name": "A", "components": {"Button": {}, "RuleKeeper": {"targets": ["/A"]}}}]})",
         "scene 0: /A: RuleKeeper.targets: needs at least 2 entries, has 1"},
        {R"({"objects": [{"name": "A", "components": {"Button": {}, "RuleKeeper": {"targets": ["/A", "/A"], "price": -1}}}]})",
         "scene 0: /A: RuleKeeper.price: must not be negative, got -1"},
        {R"({"objects": [{"name": "A", "components": {"Button": {}, "RuleKeeper": {"targets": ["/A", "/A"], "prices": [5, -2]}}}]})",
         "scene 0: /A: RuleKeeper.prices: must not be negative"},
        {R"({"objects": [{"name": "A", "components": {"RuleKeeper": {"targets": ["/A", "/A"]}}}]})",
         "scene 0: /A: RuleKeeper: needs a Button on the same object"},
        {R"({"objects": [{"name": "T", "components": {"buldingShot1": {"gun": ["/T", "/T", "/T"]}}}]})",
         "scene 0: /T: buldingShot1.gun: needs at least 4 entries, has 3"},
        {R"({"objects": [{"name": "C", "components": {"cam": {}}}]})",
         "scene 0: /C: cam.objectEffact: needs at least 1 entry, has 0"},
        {R"({"objects": [{"name": "G", "components": {"LevelGanrition": {}}}]})",
         "scene 0: /G: LevelGanrition.objects: needs at least 1 entry, has 0"},
        {R"({"objects": [{"name": "R", "components": {"respwon": {}}}]})",
         "scene 0: /R: respwon.enamy: needs at least 1 entry"},
        {R"({"templates": {"e": {}}, "objects": [{"name": "N", "components": {"enamyRspowner": {"enamyp": ["e", "e", "e"], "startTimeBtwSpown": [1, 2]}}}]})",
         "scene 0: /N: enamyRspowner.startTimeBtwSpown: needs at least 3 entries, has 2"},
    };
    for (const Case& c : cases) {
        try {
            // Loading happens in the constructor; reaching the next line means the fault went
            // unnoticed.
            Stage s(c.scene);
            ADD_FAILURE() << "loaded: " << c.scene;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

// Sits right on the limits the cases above cross: exactly two targets, a price of 0 and a 0 among
// the prices. It would fail if a rule demanded more than the minimum or refused zero.
TEST(ContentLoader, ContentKeepingTheRulesLoads) {
    Stage s(
        R"({"objects": [{"name": "A", "components": {"Button": {}, "RuleKeeper": {"targets": ["/A", "/A"], "price": 0, "prices": [0, 3]}}}]})");
    EXPECT_EQ(s.get<testing_support::RuleKeeper>("/A").prices.size(), 2u);
}

// Covers both ways to change scene. In scene 1 the object New is sound and comes before the broken
// one, so a loader that built objects as it went and stopped at the fault would leave New behind.
TEST(ContentLoader, AFailedLoadKeepsTheRunningScene) {
    Stage s(R"({"objects": [{"name": "Old"}]})", "{}",
            {R"({"objects": [{"name": "New"}, {"name": "Bad", "components": {"Recorder": {"target": "/Gone"}}}]})"});
    // The direct call hands the error to its caller.
    EXPECT_THROW(s.engine.loadSceneNow(1), ContentError);
    EXPECT_NE(s.engine.findByPath("/Old"), nullptr);
    EXPECT_EQ(s.engine.findByPath("/New"), nullptr);
    EXPECT_EQ(s.engine.objectCount(), 1);
    // A requested load is carried out during the step, where no caller waits for the error. It
    // must end up in the log, and the step must return normally with the old scene in place.
    s.engine.requestSceneLoad(1);
    s.step();
    EXPECT_NE(s.engine.findByPath("/Old"), nullptr);
    // Asserted, because calling back() on an empty list is undefined.
    ASSERT_FALSE(s.engine.log.lines().empty());
    EXPECT_NE(s.engine.log.lines().back().text.find("reference '/Gone' names no object"), std::string::npos);
}

// Follows a click from the button's described action to the method it names. The operation is
// found by its text in the content, and the journal shows that it ran.
TEST(ContentLoader, ButtonsCallDescribedOperations) {
    // The journal is shared by the tests in this program, so entries left by an earlier one would
    // break the exact comparison below.
    testing_support::journal().clear();
    Stage s(R"({"objects": [{"name": "A", "components": {
        "Recorder": {"label": "a"},
        "Button": {"onClick": [{"object": "/A", "behaviour": "Recorder", "operation": "poke"}]}}}]})");
    s.get<platform::Button>("/A").click();
    // Compares the whole journal, so the click must cause one poke and nothing else may have been
    // recorded since the clearing.
    EXPECT_EQ(testing_support::journal(), std::vector<std::string>{"a:poke"});
    // With the button switched off, the same click must add no entry, which leaves the count at 1.
    s.get<platform::Button>("/A").interactable = false;
    s.get<platform::Button>("/A").click();
    EXPECT_EQ(testing_support::journal().size(), 1u);
}
