// Gift codes: the field opens and closes by the remembered state, each code grants its money
// and jems once per save file, text must match exactly, and an empty code is bad content.
#include <gtest/gtest.h>

#include <string>

#include "hero/heroStats.hpp"
#include "menus/passcode.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/content/Content.hpp"
#include "platform/widgets/InputField.hpp"
#include "platform/testing/Stage.hpp"

using arcwood::heroStats;
using arcwood::passcode;

namespace {

// Builds a scene with a record of 10 money and 1 jem, three codes and a hidden entry field. The
// extra text is pasted after giftCode3 inside the passcode fields, so it must begin with a comma.
// The first code can be replaced to test bad content.
std::string giftScene(const std::string& extra = "", const std::string& code1 = "Hello") {
    return R"({"objects": [
      {"name": "Stats", "tag": "heroStats", "components": {"heroStats": {"money": 10, "jem": 1}}},
      {"name": "Gift", "components": {"passcode": {"hs": "/Stats", "inPutFiled": "/Entry", "code": "/Entry/Code",
        "giftCode1": ")" +
           code1 + R"(", "giftCode2": "Two 2", "giftCode3": "THREE")" + extra + R"(}}},
      {"name": "Entry", "active": false, "children": [
        {"name": "Code", "components": {"InputField": {}}},
        {"name": "Redeem", "components": {"Button": {"onClick": [{"object": "/Gift", "behaviour": "passcode", "operation": "pass"}]}}}
      ]},
      {"name": "Open", "components": {"Button": {"onClick": [{"object": "/Gift", "behaviour": "passcode", "operation": "openInPutFiled"}]}}}
    ]})";
}

struct Gift {
    platform::Stage stage;
    // Runs one frame at once, so the behaviours have begun before a test uses them.
    explicit Gift(const std::string& scene = giftScene()) : stage(scene) { stage.step(); }
    /// Types a text into the field and taps "Redeem", as a player does.
    void enter(const std::string& text) {
        // A failed expectation here is reported but does not stop the entry, so the later checks
        // still run.
        EXPECT_TRUE(fieldShown());
        stage.get<platform::InputField>("/Entry/Code").setText(text);
        stage.get<platform::Button>("/Entry/Redeem").click();
        // Ending the frame makes a following enter a separate tap, not a second click within the
        // same frame.
        stage.step();
    }
    void open() {
        stage.get<platform::Button>("/Open").click();
        stage.step();
    }
    const heroStats& record() const { return stage.get<heroStats>("/Stats"); }
    bool fieldShown() const { return stage.object("/Entry").activeSelf(); }
};

}  // namespace

TEST(passcode, OpeningTogglesByTheRememberedStateNotTheFieldsActivation) {
    Gift g;
    g.open();
    EXPECT_TRUE(g.fieldShown());
    g.open();
    EXPECT_FALSE(g.fieldShown());
    // Content that shows the field behind the behaviour's back does not change what the next call does.
    g.stage.object("/Entry").setActive(true);
    // Two calls have left the remembered state closed, so this one opens. The field is already
    // active and simply stays so; a toggle of its activation would have hidden it.
    g.open();
    EXPECT_TRUE(g.fieldShown());
    g.stage.object("/Entry").setActive(false);
    // Now the remembered state is open, so the call closes a field that is hidden already.
    g.open();
    EXPECT_FALSE(g.fieldShown());
}

TEST(passcode, CorOSetInContentMakesTheFirstCallHide) {
    Gift g(giftScene(R"(, "CorO": true)"));
    g.stage.object("/Entry").setActive(true);
    // With CorO true the behaviour takes the field for open, so the first call hides it and turns
    // CorO to false. The second call then shows it.
    g.open();
    EXPECT_FALSE(g.fieldShown());
    EXPECT_FALSE(g.stage.get<passcode>("/Gift").CorO);
    g.open();
    EXPECT_TRUE(g.fieldShown());
}

TEST(passcode, EachCodeGrantsItsMoneyAndJemsOnce) {
    struct Case {
        const char* text;
        std::int32_t money, jem;
        // Points to the flag that belongs to the code, so one loop can check three different
        // fields.
        bool heroStats::*used;
    };
    // Totals include the starting 10 money and 1 jem: the codes add 500 and 50, 800 and 80, 1000
    // and 100. A second grant of the first code would give 1010 instead of 510.
    for (const Case c :
         {Case{"Hello", 510, 51, &heroStats::codeBeenUsed1}, Case{"Two 2", 810, 81, &heroStats::codeBeenUsed2},
          Case{"THREE", 1010, 101, &heroStats::codeBeenUsed3}}) {
        Gift g;
        g.open();
        g.enter(c.text);
        g.enter(c.text);  // entered twice
        EXPECT_EQ(g.record().money, c.money) << c.text;
        EXPECT_EQ(g.record().jem, c.jem) << c.text;
        EXPECT_TRUE(g.record().*c.used) << c.text;
        // The field keeps the text and stays open.
        EXPECT_EQ(g.stage.get<platform::InputField>("/Entry/Code").text, c.text);
        EXPECT_TRUE(g.fieldShown());
    }
}

TEST(passcode, PassTwiceWithoutAChangeGrantsAtMostOnce) {
    Gift g;
    g.stage.get<platform::InputField>("/Entry/Code").setText("Two 2");
    // No frame passes between the two calls, so the used flag has to be set within pass itself and
    // not at a later tick. Calling it directly also works while the entry is hidden.
    g.stage.get<passcode>("/Gift").pass();
    g.stage.get<passcode>("/Gift").pass();
    EXPECT_EQ(g.record().money, 810);
    EXPECT_EQ(g.record().jem, 81);
}

TEST(passcode, OnlyTheExactTextGrants) {
    // Near misses in letter case, outer and inner spaces, length and a non-ASCII letter, plus
    // empty text. Nothing is trimmed or folded before the comparison.
    for (const char* text : {"hello", "HELLO", "Hello ", " Hello", "Hell", "", "Two  2", "Hellö"}) {
        Gift g;
        g.open();
        g.enter(text);
        EXPECT_EQ(g.record().money, 10) << '"' << text << '"';
        EXPECT_EQ(g.record().jem, 1) << '"' << text << '"';
        EXPECT_FALSE(g.record().codeBeenUsed1 || g.record().codeBeenUsed2 || g.record().codeBeenUsed3) << text;
    }
}

TEST(passcode, AUsedCodeStaysUsedAfterARestart) {
    Gift first;
    first.open();
    first.enter("THREE");
    // Stops here if the first grant failed, since the restart would then prove nothing.
    ASSERT_EQ(first.record().money, 1010);
    first.stage.step();  // the record is saved on its tick
    platform::Stage again(giftScene());
    // The second stage has already loaded its scene with its own folder. The folder is switched
    // first and the scene loaded again, so that the record is read from the first stage's save.
    again.engine.dataFolder = first.stage.engine.dataFolder;
    again.engine.loadSceneNow(0);
    again.step();
    // Confirms that the flag came back from the save before the code is tried again.
    ASSERT_TRUE(again.get<heroStats>("/Stats").codeBeenUsed3);
    again.get<platform::InputField>("/Entry/Code").setText("THREE");
    again.get<passcode>("/Gift").pass();
    EXPECT_EQ(again.get<heroStats>("/Stats").money, 1010);
    EXPECT_EQ(again.get<heroStats>("/Stats").jem, 101);
}

TEST(passcode, AGrantStopsAtTheTopOfTheCounters) {
    Gift g(giftScene());
    // Adding 500 gives 2147484000, which is 353 above the largest 32-bit signed value. The counter
    // must stop at 2147483647 instead of overflowing.
    g.stage.get<heroStats>("/Stats").money = 2147483500;
    g.open();
    g.enter("Hello");
    EXPECT_EQ(g.record().money, 2147483647);
}

TEST(passcode, AnEmptyCodeIsBadContent) {
    try {
        // Content is checked while the stage is being built, so the error is thrown here and the
        // next line is reached only if the empty code was accepted.
        platform::Stage s(giftScene("", ""));
        FAIL() << "loaded";
    } catch (const platform::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("giftCode1: needs at least 1 characters"), std::string::npos) << e.what();
    }
}
