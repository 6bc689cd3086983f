// The training: picture `sceneNum` every frame, the panel closing at the first frame on
// picture 13; a double tap cannot skip that frame; the arena shows it on the first visit only,
// and the hub shows it on demand.
#include <gtest/gtest.h>

#include <set>

#include "menus/LevelPlayHelpers.hpp"
#include "menus/trining.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Image.hpp"
#include "platform/widgets/TextLabel.hpp"
#include "platform/services/ProgressStore.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"

using arcwood::trining;

namespace {

// Gives the inside of a JSON list: a count of 3 yields "p0", "p1", "p2". The comma goes before
// each name except the first, so a count of 0 gives an empty list.
std::string pictures(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) list += (i ? ", \"p" : "\"p") + std::to_string(i) + "\"";
    return list;
}

// The panel is its own button and also its own triningEnding, so a tap on it moves on and the end
// hides the object that carries the behaviour. The default of 14 pictures, numbered 0 to 13, is
// the fewest that content may have.
std::string panelScene(int count = 14) {
    return R"({"objects": [
      {"name": "Panel", "components": {
        "Button": {"onClick": [{"object": "/Panel", "behaviour": "trining", "operation": "numUp"}]},
        "trining": {"triningEnding": "/Panel", "chrecterRight": "/Panel/Picture", "chrecterImageRight": [)" +
           pictures(count) + R"(]}},
       "children": [{"name": "Picture", "components": {"Image": {}}}]}
    ]})";
}

struct Panel {
    platform::Stage stage{panelScene()};
    trining& training() const { return stage.get<trining>("/Panel"); }
    // Asks for activity in the hierarchy, so a hidden parent would count as not shown.
    bool shown() const { return stage.object("/Panel").activeInHierarchy(); }
    std::string picture() const { return stage.get<platform::Image>("/Panel/Picture").sprite; }
};

}  // namespace

TEST(trining, FromTwelveToThirteenThePanelClosesAtTheNextFrameAndStartsAgainAtZero) {
    Panel p;
    // Starts one step before the end instead of tapping through the first twelve pictures.
    p.training().sceneNum = 12;
    p.stage.step();
    EXPECT_EQ(p.picture(), "p12");
    p.training().numUp();
    // numUp moves the counter and nothing else. Drawing and closing wait for the next frame, so
    // the panel is still up here.
    EXPECT_TRUE(p.shown());
    p.stage.step();
    EXPECT_FALSE(p.shown());
    // The closing frame draws picture 13 as well and then sets the counter back to 0. The picture
    // returns to p0 only when the panel is shown again and a frame runs.
    EXPECT_EQ(p.picture(), "p13");
    EXPECT_EQ(p.training().sceneNum, 0);
    // Shown again, it begins with the first picture.
    p.stage.object("/Panel").setActive(true);
    p.stage.step();
    EXPECT_EQ(p.picture(), "p0");
    EXPECT_TRUE(p.shown());
}

TEST(trining, ACounterThatPassesThirteenWithoutAFrameThereDoesNotEnd) {
    Panel p;
    p.training().sceneNum = 12;
    p.stage.step();
    // Two direct calls go from 12 to 14 with no frame at 13. The end is tested by equality with
    // 13, so it is missed and the panel stays open.
    p.training().numUp();
    p.training().numUp();
    p.stage.step(3);
    EXPECT_TRUE(p.shown());
    EXPECT_EQ(p.training().sceneNum, 14);
    EXPECT_EQ(p.picture(), "p12");  // no picture 14: the last one stays
}

TEST(trining, ADoubleTapInOneFrameMovesOnePicture) {
    Panel p;
    p.training().sceneNum = 12;
    p.stage.step();
    auto& tap = p.stage.get<platform::Button>("/Panel");
    tap.click();
    // The button passes on one click per frame, so the counter stops at 13 and the closing frame
    // cannot be jumped over. Direct calls to numUp have no such guard.
    tap.click();
    EXPECT_EQ(p.training().sceneNum, 13);
    p.stage.step();
    EXPECT_FALSE(p.shown());
}

TEST(trining, FewerThanFourteenPicturesIsBadContent) {
    try {
        // Thirteen pictures end at index 12, so the closing step would have nothing to draw.
        // Loading refuses the list in the constructor.
        platform::Stage s(panelScene(13));
        FAIL() << "loaded";
    } catch (const platform::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("chrecterImageRight: needs at least 14 entries"), std::string::npos)
            << e.what();
    }
}

namespace {

/// A new game's hub: the arena's first-visit training is still ahead.
struct Game : HubPlay {
    Game() : HubPlay(Player::newcomer) {}
    /// Taps the training card until it closes; the number of taps.
    int tapThrough(const std::string& card) {
        int taps = 0;
        // The limit of 100 ends the loop if the card does not close; the count returned then fails
        // the caller's check instead of hanging the test.
        while (shown(card) && taps < 100) {
            click(card);
            ++taps;
        }
        return taps;
    }
    void enterArena() {
        click("/Canvas/Arena");
        // The click changes the scene, but the new behaviours have not begun until a frame runs,
        // and the training card depends on that.
        stage.step();  // the level's first frame: its behaviours begin
    }
};

}  // namespace

TEST(trining, TheArenaShowsTheTrainingOnTheFirstVisitOnly) {
    Game g;
    g.click("/Canvas/StartCard");
    g.enterArena();
    ASSERT_EQ(g.stage.engine.sceneIndex(), 1);
    EXPECT_TRUE(g.shown("/FirstTraining/Training"));
    const auto& training = g.stage.get<trining>("/FirstTraining/Training");
    EXPECT_EQ(training.chrecterImageRight.size(), 14);
    // Pictures 0 to 12 take one tap each. The thirteenth tap reaches 13, where the card closes by
    // itself.
    EXPECT_EQ(g.tapThrough("/FirstTraining/Training"), 13);
    // Behind it the arena waits at its start card as usual.
    EXPECT_TRUE(g.shown("/Canvas/PauseMenu/StartCard"));
    // The visit is kept in the progress store and not in the scene, so it outlives the trip to the
    // hub and back below.
    EXPECT_EQ(g.stage.engine.progress().section("training"), nlohmann::json({{"seen", true}}));

    // Leaves the arena as a player would: start, pause, then the hub button.
    g.click("/Canvas/PauseMenu/StartCard/Start");
    g.click("/Canvas/PauseButton");
    g.click("/Canvas/PauseMenu/Hub");
    ASSERT_EQ(g.stage.engine.sceneIndex(), 0);
    g.enterArena();
    EXPECT_FALSE(g.shown("/FirstTraining/Training"));
}

TEST(trining, TheHubShowsTheTrainingOnDemandFromItsFirstPicture) {
    Game g;
    g.click("/Canvas/StartCard");
    EXPECT_FALSE(g.shown("/Canvas/Extras/Training"));
    // The second round proves the reset: had the counter stayed at 13, it would not open at
    // training-0 and need 13 taps again.
    for (int round = 0; round < 2; ++round) {
        g.click("/Canvas/Extras/HowToPlay");
        EXPECT_TRUE(g.shown("/Canvas/Extras/Training"));
        EXPECT_EQ(g.stage.get<platform::Image>("/Canvas/Extras/Training/Picture").sprite, "training-0");
        EXPECT_EQ(g.tapThrough("/Canvas/Extras/Training"), 13) << round;
    }
    EXPECT_TRUE(g.stage.engine.log.lines().empty());
}

TEST(trainingWords, EveryPictureOfTheHubsTrainingHasItsOwnWords) {
    HubPlay g;
    g.click("/Canvas/StartCard");
    g.click("/Canvas/Extras/HowToPlay");
    const std::string panel = "/Canvas/Extras/Training";
    std::set<std::string> seen;
    // Stops before lastStep, because the panel closes on that picture and its words are not up for
    // reading.
    for (int step = 0; step < arcwood::trining::lastStep; ++step) {
        // A panel that closes too early ends the test here, before its label is read.
        ASSERT_TRUE(g.shown(panel)) << step;
        const std::string words = g.stage.get<platform::TextLabel>(panel + "/Legend").text;
        EXPECT_FALSE(words.empty()) << step;
        // Inserting into a set reports false for a value it already holds, which exposes two
        // pictures with the same words.
        EXPECT_TRUE(seen.insert(words).second) << "picture " << step << " repeats: " << words;
        EXPECT_EQ(g.stage.get<platform::Image>(panel + "/Picture").sprite, "training-" + std::to_string(step));
        g.click(panel);
    }
    EXPECT_FALSE(g.shown(panel));
}
