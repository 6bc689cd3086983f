// The side-view stage as a player meets it: reached from the hub, the hero stands, runs at the
// configured speed, jumps about three times its height only from the ground, faces and fires
// its way, the camera keeps over it, and the flag leads back to the hub with the coins kept.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "control/moveAndFire.hpp"
#include "hero/heroStats.hpp"
#include "menus/endFlag.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/content/Content.hpp"
#include "platform/frontend/Controls.hpp"
#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace {

// Plays scene 6 from the real content folder by feeding it axis values, virtual buttons, widget
// clicks or a script, then stepping it and reading positions, velocities and active objects.
// Course prepares a hero that has already landed, while the hub trip and the scripted run build
// their own stage because they need another starting point. An axis value stays in force until it
// is set again, so one call keeps the hero running over many steps. Most expectations are physical
// ranges in world units, tied to the hero's height of 1.15.
constexpr int stageScene = 6;

// The stage member is built before the constructor body runs, so the 30 settling steps work on a
// loaded scene. The accessors look objects up by path on each call instead of keeping references.
struct Course {
    platform::Stage stage{platform::Content::load(platform::defaultContentFolder()), stageScene};
    Course() { stage.step(30); }  // the hero lands and stands
    platform::Object& hero() const { return stage.object("/Hero"); }
    platform::RigidBody& body() const { return stage.get<platform::RigidBody>("/Hero"); }
    void axis(float h) { stage.engine.input.setAxis(platform::Axis::Horizontal, h); }
    // Looks at root objects only, so a shot counts while it stands at the top level of the scene.
    // Slots that no longer resolve to an object are skipped.
    int shots() const {
        int n = 0;
        for (platform::SlotId id : stage.engine.roots())
            if (const auto* o = stage.engine.resolveObject(id)) n += o->name == "Shot";
        return n;
    }
    // Null when no shot is flying, so callers assert that shots() is 1 before using the result.
    platform::Object* firstShot() const {
        for (platform::SlotId id : stage.engine.roots())
            if (auto* o = stage.engine.resolveObject(id); o && o->name == "Shot") return o;
        return nullptr;
    }
};

std::string readText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(Stage, TheHeroStandsStillOnTheGround) {
    Course r;
    EXPECT_EQ(r.body().velocity().y, 0.0f);
    EXPECT_FALSE(r.stage.get<arcwood::moveAndFire>("/Hero").jump);
    // Half of the 1.15 hero height used by the jump tests, so a hero centred on its position has
    // its feet at about y = 0.
    EXPECT_NEAR(r.hero().position().y, 0.575f, 0.02f);
}

TEST(Stage, AJumpFromTheGroundRisesAboutThreeTimesTheHerosHeightAndLandsAgain) {
    Course r;
    const float ground = r.hero().position().y;
    r.stage.get<platform::Button>("/Canvas/JumpButton").click();
    float top = ground;
    bool airborne = false;
    // Two seconds of frames have to cover the rise and the landing, as the last two checks need
    // the hero back at rest.
    for (int f = 0; f < 120; ++f) {
        r.stage.step();
        top = std::max(top, r.hero().position().y);
        airborne = airborne || r.stage.get<arcwood::moveAndFire>("/Hero").jump;
    }
    const float heroHeight = 1.15f;
    EXPECT_TRUE(airborne);
    // The rise must lie between 2.5 * 1.15 = 2.875 and 3.5 * 1.15 = 4.025 units.
    EXPECT_GT(top - ground, 2.5f * heroHeight);
    EXPECT_LT(top - ground, 3.5f * heroHeight);
    EXPECT_NEAR(r.hero().position().y, ground, 0.02f);
    EXPECT_EQ(r.body().velocity().y, 0.0f);
}

TEST(Stage, AJumpPressedInTheAirAddsNothing) {
    Course r;
    r.stage.engine.input.pressButton(platform::VirtualButton::Jump);
    r.stage.step(20);  // rising, then near the top
    const float vy = r.body().velocity().y;
    r.stage.engine.input.pressButton(platform::VirtualButton::Jump);
    r.stage.step();
    EXPECT_LT(r.body().velocity().y, vy);  // gravity only
    float top = 0.0f;
    for (int f = 0; f < 60; ++f) {
        r.stage.step();
        top = std::max(top, r.hero().position().y);
    }
    // An absolute height, so the standing height is added: 0.575 + 4.025 = 4.6, the same ceiling a
    // single jump has.
    EXPECT_LT(top, 0.575f + 3.5f * 1.15f);
}

TEST(Stage, TheHeroRunsAtTheConfiguredSpeedAndFacesAndFiresItsWay) {
    Course r;
    // A static value shared by every stage in the process, so it is pinned to 0 before the exact
    // speed of 6 is checked.
    ASSERT_EQ(arcwood::moveAndFire::speed, 0.0f);
    r.axis(1.0f);
    r.stage.step(10);
    EXPECT_FLOAT_EQ(r.body().velocity().x, 6.0f);
    // Facing is read from the sign of the x scale: positive is right, negative is left.
    EXPECT_GT(r.hero().localScale().x, 0.0f);
    r.stage.get<platform::Button>("/Canvas/FireButton").click();
    r.stage.step(3);
    ASSERT_EQ(r.shots(), 1);
    // Faster than the running hero, so the shot gets away from the one who fired it.
    EXPECT_GT(r.firstShot()->get<platform::RigidBody>().velocity().x, 6.0f);

    r.axis(-1.0f);
    r.stage.step(40);
    EXPECT_FLOAT_EQ(r.body().velocity().x, -6.0f);
    EXPECT_LT(r.hero().localScale().x, 0.0f);
    // The next shot is fired from a standstill, so the hero has to keep its last facing without
    // any input.
    r.axis(0.0f);
    r.stage.step(60);
    EXPECT_EQ(r.shots(), 0);  // the first shot has flown its time
    r.stage.engine.input.pressButton(platform::VirtualButton::Fire1);
    r.stage.step(3);
    ASSERT_EQ(r.shots(), 1);
    // Facing left, the gun and its shot point left.
    EXPECT_LT(r.firstShot()->get<platform::RigidBody>().velocity().x, 0.0f);
    EXPECT_LT(r.firstShot()->position().x, r.hero().position().x);
}

TEST(Stage, TheCameraKeepsOverTheHeroAtItsOwnDepth) {
    Course r;
    r.axis(1.0f);
    r.stage.engine.input.pressButton(platform::VirtualButton::Jump);
    // Running and jumping together moves the hero on both axes, and checking after each step would
    // catch a camera that trails by a frame.
    for (int f = 0; f < 50; ++f) {
        r.stage.step();
        const platform::Vec3 camera = r.stage.object("/Camera").position();
        EXPECT_FLOAT_EQ(camera.x, r.hero().position().x);
        EXPECT_FLOAT_EQ(camera.y, r.hero().position().y);
        EXPECT_FLOAT_EQ(camera.z, -10.0f);
    }
}

TEST(Stage, TheHubLeadsToTheStageAndTheFlagBackWithTheCoinsKept) {
    platform::Stage s(platform::Content::load(platform::defaultContentFolder()), 0);
    s.step();
    s.get<platform::Button>("/Canvas/StartCard").click();
    s.step();
    s.get<platform::Button>("/Canvas/Extras/Stage").click();
    s.step();
    ASSERT_EQ(s.engine.sceneIndex(), stageScene);
    s.step();
    // Three coins are in the first few steps of the way.
    s.engine.input.setAxis(platform::Axis::Horizontal, 1.0f);
    s.step(60);
    const std::int32_t gathered = s.get<arcwood::heroStats>("/Stats").money;
    EXPECT_EQ(gathered, 3);
    // Carried to the flag, the hero sees the clear card, then the hub.
    s.object("/Hero").setPosition({47.5f, 0.6f, 0.0f});
    s.step(10);
    EXPECT_TRUE(s.object("/Canvas/StageClear").activeInHierarchy());
    EXPECT_EQ(s.engine.sceneIndex(), stageScene);
    // Together with the 10 steps before, the hub has 140 frames from the move to the flag to
    // appear, a little over two seconds.
    s.step(130);
    ASSERT_EQ(s.engine.sceneIndex(), 0);
    s.step();
    EXPECT_EQ(s.get<platform::TextLabel>("/Canvas/Money").text, std::to_string(gathered));
}

TEST(Stage, TheScriptedRunReachesTheFlagAndTheHub) {
    platform::Stage s(platform::Content::load(platform::defaultContentFolder()), stageScene);
    const std::string file = platform::defaultContentFolder() + "/scripts/stage-run.json";
    const platform::Script script = platform::Script::parse(readText(file), file);
    bool cleared = false;
    int frames = 0;
    // The limit of 700 frames ends a run that never gets to the flag; the scene check after the
    // loop then fails.
    for (; frames < 700 && s.engine.sceneIndex() == stageScene; ++frames) {
        script.apply(s.engine, frames);
        s.engine.runFrame(1.0 / 60.0);
        // The clear card belongs to the stage, and the frame just run may already have switched to
        // the hub, so its path is looked up only while the stage is loaded.
        if (s.engine.sceneIndex() == stageScene)
            cleared = cleared || s.object("/Canvas/StageClear").activeInHierarchy();
    }
    EXPECT_TRUE(cleared);
    EXPECT_EQ(s.engine.sceneIndex(), 0);
    s.step();
    EXPECT_GE(s.get<arcwood::heroStats>("/Stats").money, 5);
}

TEST(Stage, ThePauseButtonStopsTheRunBehindThePauseMenuAndResumeGoesOn) {
    Course r;
    EXPECT_FALSE(r.stage.object("/Canvas/PauseMenu").activeInHierarchy()) << "the stage starts running";
    r.axis(1.0f);
    r.stage.step(5);
    r.stage.get<platform::Button>("/Canvas/PauseButton").click();
    r.stage.step();
    EXPECT_TRUE(r.stage.object("/Canvas/PauseMenu").activeInHierarchy());
    EXPECT_EQ(r.stage.engine.time.timeScale, 0.0f);
    // Taken after the frame that brought the pause, so the 60 steps that follow must not move the
    // hero at all.
    const float x = r.hero().position().x;
    r.stage.step(60);
    EXPECT_FLOAT_EQ(r.hero().position().x, x) << "nothing runs while paused";
    r.stage.get<platform::Button>("/Canvas/PauseMenu/Resume").click();
    r.stage.step(30);
    EXPECT_FALSE(r.stage.object("/Canvas/PauseMenu").activeInHierarchy());
    EXPECT_EQ(r.stage.engine.time.timeScale, 1.0f);
    // The axis is still held from before the pause. Thirty frames at 6 units a second make 3
    // units, which leaves one unit for picking up speed again.
    EXPECT_GT(r.hero().position().x, x + 2.0f);
}

TEST(Stage, EscPausesTheStageAndResumesItAsInTheArena) {
    Course r;
    namespace fe = platform::frontend;
    fe::OffscreenTarget target{960, 540};
    fe::Renderer renderer{target.renderer(), fe::Settings{}, r.stage.engine.log};
    fe::Controls controls{fe::Settings{}};
    // Does by hand what a front-end frame does: draw, take the key going down and up, pass the
    // collected clicks to their buttons by path, then step so that the stage acts on them.
    const auto press = [&](const char* key) {
        renderer.draw(r.stage.engine, {}, 0.016f);
        controls.key(key, true, r.stage.engine, renderer);
        controls.key(key, false, r.stage.engine, renderer);
        for (const std::string& path : controls.takeFrame(0.016, r.stage.engine, renderer).clicks)
            r.stage.get<platform::Button>(path).click();
        r.stage.step();
    };
    press("escape");
    EXPECT_TRUE(r.stage.object("/Canvas/PauseMenu").activeInHierarchy());
    EXPECT_EQ(r.stage.engine.time.timeScale, 0.0f);
    press("escape");
    EXPECT_FALSE(r.stage.object("/Canvas/PauseMenu").activeInHierarchy());
    EXPECT_EQ(r.stage.engine.time.timeScale, 1.0f);
}

TEST(Stage, AJumpOverTheFlagReachesIt) {
    Course r;
    // Standing past the last poison patch, the hero runs right and jumps so that it passes the
    // flag near the top of its jump, well above the flag's picture.
    r.hero().setPosition({45.7f, 0.575f, 0.0f});
    // Lets the hero settle after being moved, so that the jump starts from the ground.
    r.stage.step(3);
    r.axis(1.0f);
    r.stage.get<platform::Button>("/Canvas/JumpButton").click();
    float heightAtFlag = 0.0f;
    bool cleared = false;
    // Stops on the first frame with the clear card, so the height recorded is the one at which the
    // flag was reached. Without a clear it stays 0 and both checks fail.
    for (int f = 0; f < 90 && !cleared; ++f) {
        r.stage.step();
        cleared = r.stage.object("/Canvas/StageClear").activeInHierarchy();
        if (cleared) heightAtFlag = r.hero().position().y;
    }
    EXPECT_TRUE(cleared);
    EXPECT_GT(heightAtFlag, 3.0f) << "over the top of the flag's picture";
}
