// The hero sandbox scene as shipped: the walk script through the headless simulator, and the
// death screen's wiring.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.hpp"
#include "hero/health.hpp"
#include "hero/mana.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/content/Content.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"

namespace {

// A position in the build's list of scenes, counted from 0.
constexpr int sandboxScene = 2;

// Returns a reference into the given dump, so the dump must outlive the result. A missing object
// throws with its path, which makes the failing test say what was not found.
const platform::Json& objectAt(const platform::Json& dump, const std::string& path) {
    for (const platform::Json& o : dump["objects"])
        if (o["path"] == path) return o;
    throw std::runtime_error("no " + path + " in the dump");
}

// Takes an object found by objectAt and returns the fields of its first component of that type,
// again as a reference into the dump.
const platform::Json& fieldsOf(const platform::Json& object, const std::string& type) {
    for (const platform::Json& c : object["components"])
        if (c["type"] == type) return c["fields"];
    throw std::runtime_error("no " + type + " on " + object["path"].get<std::string>());
}

}  // namespace

TEST(HeroSandbox, TheWalkScriptSteersDiagonallyAndHoldingARaisesMoney) {
    TempFolder data;
    platform::ClassRegistry::instance().resetStatics();  // as a fresh process would start
    platform::SimulatorOptions o;
    o.scene = sandboxScene;
    o.frames = 60;
    o.dataDir = data.path().string();
    o.contentDir = platform::defaultContentFolder();
    o.scriptFile = o.contentDir + "/scripts/hero-walk.json";
    const platform::Json dump = platform::runHeadless(o);

    // The script asks for one snapshot on the way. The dump itself describes the state after the
    // last frame, so both moments can be checked from a single run.
    ASSERT_EQ(dump["snapshots"].size(), 1u);
    const platform::Json& walked = dump["snapshots"][0];
    const platform::Json& hero = objectAt(walked, "/Hero");
    // Angle 0 faces up and positive angles turn left, so up and to the right is -45.
    EXPECT_NEAR(hero["angle"].get<double>(), -45.0, 1e-4);
    EXPECT_GT(hero["position"][0].get<double>(), 0.0);
    // The two coordinates are compared exactly: equal pushes from the same start must go through
    // the same arithmetic.
    EXPECT_EQ(hero["position"][0], hero["position"][1]) << "pushed equally on both axes";
    const platform::Json& camera = objectAt(walked, "/Camera");
    // The camera takes over the hero's x without lag and keeps its own depth of -10.
    EXPECT_EQ(camera["position"][0], hero["position"][0]);
    EXPECT_EQ(camera["position"][2], -10.0);
    // "a" was held for frames 10 to 13.
    EXPECT_EQ(fieldsOf(objectAt(walked, "/Stats"), "heroStats")["money"], 800);
    EXPECT_EQ(fieldsOf(objectAt(walked, "/Stats"), "heroStats")["potionMP"], 4);
    EXPECT_EQ(fieldsOf(objectAt(walked, "/Canvas/Money"), "TextLabel")["text"], "800");
    EXPECT_EQ(fieldsOf(objectAt(walked, "/Canvas/HealthBar"), "Image")["fillAmount"], 1.0);
    EXPECT_EQ(fieldsOf(objectAt(walked, "/Canvas/ManaBar"), "Image")["fillAmount"], 1.0);
    // The statics are checked beside the bars, as the bars show only a share and could be full
    // with a wrong maximum.
    EXPECT_EQ(walked["statics"]["health.HP"], 100.0);
    EXPECT_EQ(walked["statics"]["mana.MP"], 50.0);
    EXPECT_FALSE(objectAt(walked, "/Canvas/DeathScreen")["active"].get<bool>());

    // Then straight right: the facing stays, the hero drifts right.
    const platform::Json& end = objectAt(dump, "/Hero");
    EXPECT_NEAR(end["angle"].get<double>(), -45.0, 1e-4);
    const platform::Json& velocity = fieldsOf(end, "RigidBody")["velocity"];
    // Some upward speed may be left from the diagonal part, so the test asks for a clear ratio
    // between the axes and not for a y of 0.
    EXPECT_GT(velocity[0].get<double>(), 10.0 * velocity[1].get<double>());
    EXPECT_TRUE(dump["log"].empty()) << dump["log"].dump();
}

TEST(HeroSandbox, TheDeathScreenRevivesForTwentyJems) {
    platform::Stage s(platform::Content::load(platform::defaultContentFolder()), sandboxScene);
    // The record is saved while the scene runs, so the stage needs a folder of its own.
    s.useTemporaryDataFolder();
    s.step(1, 0.02);
    // Set between ticks: the next tick finds HP below zero, shows the death screen and stops the
    // game's time.
    arcwood::health::HP = -1.0f;
    // The value 3 is a marker. A refill of the mana would change it, so it shows below that the
    // jems paid for the health alone.
    arcwood::mana::MP = 3.0f;
    s.step(1, 0.02);
    ASSERT_TRUE(s.object("/Canvas/DeathScreen").activeSelf());
    EXPECT_EQ(s.engine.time.timeScale, 0.0f);
    // The click does its work at once; the checks that follow run without another tick.
    s.get<platform::Button>("/Canvas/DeathScreen/Revive").click();
    EXPECT_EQ(arcwood::health::HP, 100.0f);
    EXPECT_EQ(arcwood::mana::MP, 3.0f) << "the 20 jems went to the revive";
    EXPECT_EQ(s.get<arcwood::heroStats>("/Stats").jem, 0);
    EXPECT_FALSE(s.object("/Canvas/DeathScreen").activeSelf());
    EXPECT_EQ(s.engine.time.timeScale, 1.0f);
}

TEST(HeroSandbox, AScriptedVelocityReachesTheHerosBody) {
    // Scenario scripts set a body's velocity through its description; physics must take it up.
    TempFolder data;
    const std::filesystem::path script = data.path() / "push.json";
    // The stream is a temporary that closes at the end of this statement, so the script is
    // complete on disk before the simulator opens it.
    std::ofstream(script) << R"([{"frame": 5, "set": {"object": "/Hero", "component": "RigidBody",
                                                    "field": "velocity", "value": [0, -3]}}])";
    // Statics outlive a test within the same process, so HP and the others could still hold values
    // from an earlier one.
    platform::ClassRegistry::instance().resetStatics();
    platform::SimulatorOptions o;
    o.scene = sandboxScene;
    // Frames count from 0, so the velocity is set in the last of the six.
    o.frames = 6;
    o.dt = 0.02;
    o.dataDir = data.path().string();
    o.contentDir = platform::defaultContentFolder();
    o.scriptFile = script.string();
    const platform::Json dump = platform::runHeadless(o);
    const platform::Json& hero = objectAt(dump, "/Hero");
    // One step of 0.02 s at -3 moves the body by -0.06. The bounds of -0.04 here and -2 for the
    // speed leave room for the body slowing down within the step.
    EXPECT_LT(hero["position"][1].get<double>(), -0.04);
    EXPECT_LT(fieldsOf(hero, "RigidBody")["velocity"][1].get<double>(), -2.0);
}
