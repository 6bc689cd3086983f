// The level is held paused behind its menu from its first frame until the player resumes.
#include <gtest/gtest.h>

#include "MenusTestScenes.hpp"
#include "menus/pease.hpp"
#include "platform/testing/Stage.hpp"

using platform::Stage;

namespace {

arcwood::pease& flow(Stage& s) { return s.get<arcwood::pease>("/Flow"); }

// The height of a falling object serves as the sign that physics is moving.
float fallerHeight(const Stage& s) { return s.object("/Faller").position().y; }

}  // namespace

TEST(pease, FreshLevelShowsThePauseMenuAndNothingAdvancesUntilUnpaused) {
    Stage s(menus_test::levelScene());
    s.step(1, 0.02);
    EXPECT_TRUE(s.object("/PauseMenu").activeSelf());
    EXPECT_TRUE(s.object("/PauseMenu/StartButton").activeSelf());
    EXPECT_EQ(s.engine.time.timeScale, 0.0f);
    // Taken after the first frame, when the pause already holds. Exact comparison works below
    // because a time scale of 0 adds nothing to the height or the clock.
    const float held = fallerHeight(s);
    const double clock = s.engine.time.timeSinceStart;
    s.step(30, 0.02);
    EXPECT_EQ(fallerHeight(s), held);
    EXPECT_EQ(s.engine.time.timeSinceStart, clock);

    flow(s).unpauseTheGame();
    EXPECT_EQ(s.engine.time.timeScale, 1.0f);
    EXPECT_FALSE(s.object("/PauseMenu").activeSelf());
    s.step(10, 0.02);
    EXPECT_LT(fallerHeight(s), held);
}

TEST(pease, WhileHeldPausedAnotherTimeScaleLastsOneFrameAtMost) {
    Stage s(menus_test::levelScene());
    s.step();
    s.engine.time.timeScale = 1.0f;  // a revive
    // While paused, the behaviour sets the scale back to 0 in its own tick, so a value written
    // from elsewhere lasts until that tick.
    s.step();
    EXPECT_EQ(s.engine.time.timeScale, 0.0f);
}

TEST(pease, UnpauseWhileRunningStillEndsASlowMotion) {
    Stage s(menus_test::levelScene());
    s.step();
    flow(s).unpauseTheGame();
    s.engine.time.timeScale = 0.2f;  // the potion list opened
    s.step(3);
    EXPECT_EQ(s.engine.time.timeScale, 0.2f);  // a running level leaves it alone
    // The level is not paused here, yet the call still sets the scale to 1. A shortcut for a level
    // that is already running would leave the slow motion on.
    flow(s).unpauseTheGame();
    EXPECT_EQ(s.engine.time.timeScale, 1.0f);
}

TEST(pease, PauseWhilePausedKeepsTheMenuAndHidesTheStartButton) {
    Stage s(menus_test::levelScene());
    s.step();
    // The start button was shown by the fresh level. Pausing hides it even though the level is
    // paused already.
    flow(s).pauseTheGame();
    EXPECT_TRUE(s.object("/PauseMenu").activeSelf());
    EXPECT_FALSE(s.object("/PauseMenu/StartButton").activeSelf());
}

TEST(pease, StartButtonStaysHiddenAfterPauseAndResumeUntilTheSceneLoadsAgain) {
    Stage s(menus_test::levelScene());
    s.step();
    flow(s).unpauseTheGame();
    s.step();
    flow(s).pauseTheGame();
    EXPECT_EQ(s.engine.time.timeScale, 0.0f);
    flow(s).unpauseTheGame();
    s.step(5);
    EXPECT_FALSE(s.object("/PauseMenu/StartButton").activeSelf());
    EXPECT_FALSE(s.object("/PauseMenu").activeSelf());
    // Loading builds the scene again and its begin shows the start button, so the hiding lasts no
    // longer than one loaded scene.
    s.engine.loadSceneNow(0);
    s.step();
    EXPECT_TRUE(s.object("/PauseMenu/StartButton").activeSelf());
    EXPECT_TRUE(s.object("/PauseMenu").activeSelf());
}

TEST(pease, MissingPauseMenuStopsPauseAfterTimeIsAlreadyStopped) {
    Stage s(R"({"objects": [{"name": "Start"},
                {"name": "Flow", "components": {"pease": {"startButton": "/Start"}}}]})");
    s.step();  // begin fails at the menu, after setting paused
    EXPECT_EQ(s.engine.time.timeScale, 0.0f);
    // Time is started again by hand, so the 0 checked after the exception must come from
    // pauseTheGame and not from begin.
    s.engine.time.timeScale = 1.0f;
    EXPECT_THROW(flow(s).pauseTheGame(), platform::MissingReferenceError);
    EXPECT_EQ(s.engine.time.timeScale, 0.0f);
    // The exception comes before the start button is touched, so it is still shown.
    EXPECT_TRUE(s.object("/Start").activeSelf());
}
