// The dialogue scene: every frame draws line `sceneNum`; `numUp` moves on; the last line stays.
// Also the game's own story scene, read to its end by its buttons and left for the hub.
#include <gtest/gtest.h>

#include <set>

#include "menus/LevelPlayHelpers.hpp"
#include "menus/vn.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Image.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/widgets/TextLabel.hpp"

using arcwood::vn;

namespace {

// Three lines; the "Next" button calls numUp.
const char* const talkScene = R"({"objects": [
  {"name": "Talk", "components": {"vn": {
    "nameText": ["Ann", "Bob", "Ann"], "talkerText": ["one", "two\nlines", "three"],
    "chrecterImageRight": ["r0", "r1", "r2"], "chrecterImageLeft": ["l0", "l1", "l2"],
    "backGroundImage": ["bg"],
    "nameOfTalker": "/Name", "talking": "/Line", "chrecterRight": "/Right", "chrecterLeft": "/Left",
    "chrecterBackGround": "/Back"}}},
  {"name": "Name", "components": {"TextLabel": {}}},
  {"name": "Line", "components": {"TextLabel": {}}},
  {"name": "Right", "components": {"Image": {}}},
  {"name": "Left", "components": {"Image": {}}},
  {"name": "Back", "components": {"Image": {"sprite": "bg-set-by-content"}}},
  {"name": "Next", "components": {"Button": {"onClick": [{"object": "/Talk", "behaviour": "vn", "operation": "numUp"}]}}}
]})";

// Runs the small scene and collects the lines seen at the end of frames. A line that was passed
// between two frames is therefore missing from drawn.
struct Talk {
    platform::Stage stage{talkScene};
    std::set<std::string> drawn;
    /// Runs a frame and notes the line it shows.
    void frame() {
        // The step comes first because the text is written during the frame; reading before it
        // would note the previous line.
        stage.step();
        drawn.insert(line());
    }
    std::string line() const { return stage.get<platform::TextLabel>("/Line").text; }
    std::string name() const { return stage.get<platform::TextLabel>("/Name").text; }
    std::string right() const { return stage.get<platform::Image>("/Right").sprite; }
    std::string left() const { return stage.get<platform::Image>("/Left").sprite; }
    vn& talk() const { return stage.get<vn>("/Talk"); }
};

}  // namespace

TEST(vn, EachFrameDrawsTheNameTheLineAndBothPicturesOfTheCurrentLine) {
    Talk t;
    t.frame();
    EXPECT_EQ(t.name(), "Ann");
    EXPECT_EQ(t.line(), "one");
    EXPECT_EQ(t.right(), "r0");
    EXPECT_EQ(t.left(), "l0");
    // The click changes just the line number. The label and pictures follow in the next frame.
    t.stage.get<platform::Button>("/Next").click();
    t.frame();
    EXPECT_EQ(t.name(), "Bob");
    // The line break from the content reaches the label unchanged.
    EXPECT_EQ(t.line(), "two\nlines");  // the label breaks the line where the content does
    EXPECT_EQ(t.right(), "r1");
    EXPECT_EQ(t.left(), "l1");
    // The background stays as content set it.
    EXPECT_EQ(t.stage.get<platform::Image>("/Back").sprite, "bg-set-by-content");
}

TEST(vn, TwoStepsBetweenTwoFramesSkipALineThatIsNeverDrawn) {
    Talk t;
    t.frame();
    t.talk().numUp();
    t.talk().numUp();
    t.frame();
    t.frame();
    EXPECT_EQ(t.line(), "three");
    // The set holds what was on screen after each of the three frames; the repeated last line
    // counts once.
    EXPECT_EQ(t.drawn, (std::set<std::string>{"one", "three"}));
}

TEST(vn, PastTheEndTheLastLineStays) {
    Talk t;
    t.frame();
    for (int i = 0; i < 5; ++i) {
        t.stage.get<platform::Button>("/Next").click();
        t.frame();
    }
    // The number is not held at the last line. It runs on to 5, and the drawing leaves the display
    // alone when no such line exists.
    EXPECT_EQ(t.talk().sceneNum, 5);
    EXPECT_EQ(t.name(), "Ann");
    EXPECT_EQ(t.line(), "three");
    EXPECT_EQ(t.right(), "r2");
    EXPECT_EQ(t.left(), "l2");
    // An empty log shows that no tick failed by reading beyond the lists.
    EXPECT_TRUE(t.stage.engine.log.lines().empty());
}

TEST(vn, ALineBeforeTheFirstLeavesTheDisplayAsItWas) {
    Talk t;
    t.frame();
    // A negative number meets the same rule as one past the end: nothing is drawn and the earlier
    // line stays.
    t.talk().sceneNum = -1;
    t.frame();
    EXPECT_EQ(t.line(), "one");
    EXPECT_EQ(t.right(), "r0");
}

namespace {

/// A new game's hub.
struct Game : HubPlay {
    Game() : HubPlay(Player::newcomer) {}
};

}  // namespace

TEST(vn, TheStoryIsReadToItsEndFromTheHubAndLeadsBack) {
    Game g;
    g.click("/Canvas/StartCard");
    g.click("/Canvas/Extras/Story");
    ASSERT_EQ(g.stage.engine.sceneIndex(), 5);
    g.stage.step();
    const vn& story = g.stage.get<vn>("/Talk");
    // Stops if the story is too short, before its lines are used as the expected values.
    ASSERT_GE(story.nameText.size(), 8);
    std::set<std::string> speakers;
    // Compares the screen with the story's own lists, so new or changed lines in content need no
    // change here.
    for (int line = 0; line < story.nameText.size(); ++line) {
        const std::string name = g.stage.get<platform::TextLabel>("/Canvas/Box/Name").text;
        EXPECT_EQ(name, story.nameText[line]);
        EXPECT_EQ(g.stage.get<platform::TextLabel>("/Canvas/Box/Line").text, story.talkerText[line]);
        EXPECT_EQ(g.stage.get<platform::Image>("/Canvas/Left").sprite, story.chrecterImageLeft[line]);
        EXPECT_EQ(g.stage.get<platform::Image>("/Canvas/Right").sprite, story.chrecterImageRight[line]);
        speakers.insert(name);
        // The click also lets the next line be drawn, as the following round reads it without a
        // step. The tap in the last round goes past the end.
        g.click("/Canvas/Next");
    }
    // Guards against a story in which one name is repeated on every line.
    EXPECT_GE(speakers.size(), 2u);
    // Past the end the last line stays.
    EXPECT_EQ(g.stage.get<platform::TextLabel>("/Canvas/Box/Line").text, story.talkerText[story.talkerText.size() - 1]);
    // This tap replaces the story scene with the hub, so what the test needs from story is read
    // before it.
    g.click("/Canvas/Back");
    EXPECT_EQ(g.stage.engine.sceneIndex(), 0);
    EXPECT_TRUE(g.stage.engine.log.lines().empty());
}

TEST(storyEnd, NextOnTheLastLineShowsTheEndingCardWhoseButtonLeadsToTheHub) {
    Game g;
    g.click("/Canvas/StartCard");
    g.click("/Canvas/Extras/Story");
    g.stage.step();
    // Kept as a plain number, so the loop does not depend on the behaviour while the scene
    // changes.
    const int lines = g.stage.get<vn>("/Talk").nameText.size();
    for (int line = 0; line < lines; ++line) {
        EXPECT_FALSE(g.shown("/Canvas/End")) << line;
        EXPECT_TRUE(g.shown("/Canvas/Next")) << line;
        g.click("/Canvas/Next");
    }
    EXPECT_TRUE(g.shown("/Canvas/End"));
    // The card takes the place of the button, so no further tap can raise the line number.
    EXPECT_FALSE(g.shown("/Canvas/Next")) << "nothing is left to read";
    g.click("/Canvas/End/ToHub");
    g.stage.step();
    EXPECT_EQ(g.stage.engine.sceneIndex(), 0);
}
