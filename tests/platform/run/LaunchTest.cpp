// Every way of starting a run goes through the one start-up path: the same scene, seed and script
// give the same dump from the simulator, a stage, a session and an offscreen run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TempFolder.hpp"
#include "platform/content/Content.hpp"
#include "platform/run/Dump.hpp"
#include "platform/core/Errors.hpp"
#include "platform/run/Launch.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/frontend/OffscreenRun.hpp"
#include "platform/frontend/Session.hpp"

namespace {

namespace fe = platform::frontend;

const char* const demoScript = R"([
  {"frame": 0, "axis": {"Horizontal": 1, "Vertical": -0.5}},
  {"frame": 10, "set": {"object": "/Ball", "component": "DemoMover", "field": "force", "value": 40}, "dump": true},
  {"frame": 30, "timeScale": 0.5, "keyDown": ["a"]},
  {"frame": 50, "keyUp": ["a"], "press": ["Fire1"]}
])";

// One launch to repeat in every way of running; the name also goes into the scratch folder's name,
// so it must be unique and fit in a path.
struct Case {
    const char* name;
    int scene;
    std::uint32_t seed;
    int frames;
    /// A script in the content's scripts folder; empty: the demo script above.
    const char* contentScript;
};

// The rows cover the three outcomes of scriptFor: scene 4 gets the demo script, scene 1 a script
// from the content folder, and scene 0 no script at all.
const Case cases[] = {
    {"demo", 4, 7, 90, ""},
    {"level", 1, 3, 120, "level-complete.json"},
    {"hub", 0, 11, 30, ""},
};

// Gives the path of the script to run, or an empty string for none. The content script is looked
// at first, so a row that names one gets it whatever its scene.
std::string scriptFor(const Case& c, const TempFolder& scratch) {
    if (*c.contentScript) return platform::defaultContentFolder() + "/scripts/" + c.contentScript;
    // The demo script moves /Ball, so it is kept to scene 4.
    if (c.scene != 4) return {};
    const std::string file = (scratch / "demo-script.json").string();
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and closed before a run opens the file.
    std::ofstream(file) << demoScript;
    return file;
}

// Takes the dump by value and erases from that copy. The runs that are not made by the simulator
// are dumped with dumpState at the end, with no snapshots from along the way to compare.
platform::Json withoutSnapshots(platform::Json dump) {
    dump.erase("snapshots");
    return dump;
}

}  // namespace

TEST(Launch, EveryEntryPointGivesTheSameDumpForOneSceneSeedAndScript) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder scratch{std::string("arcwood-launch-") + c.name};
        const std::string script = scriptFor(c, scratch);
        // One step length serves all four runs, because the dumps are compared for exact equality
        // and a different rounding of it could shift positions.
        const double dt = 1.0 / 60.0;

        platform::SimulatorOptions sim;
        sim.scene = c.scene;
        sim.seed = c.seed;
        sim.frames = c.frames;
        sim.dt = dt;
        // The simulator, the session and the offscreen run each get their own data folder, so
        // nothing one of them saves can be loaded by the next.
        sim.dataDir = (scratch / "simulator").string();
        sim.scriptFile = script;
        const platform::Json simulated = withoutSnapshots(platform::runHeadless(sim));

        platform::LaunchOptions start;
        start.scene = c.scene;
        start.seed = c.seed;
        start.scriptFile = script;
        platform::Stage stage(platform::Content::load(platform::defaultContentFolder()), start);
        stage.step(c.frames, dt);
        EXPECT_EQ(platform::dumpState(stage.engine), simulated) << "stage";

        // Filled by position, so the values must stay in the order of the struct's fields: scene,
        // seed and data folder first, the script fifth.
        platform::LaunchOptions session{c.scene, c.seed, (scratch / "session").string(), "", script, false};
        fe::Session s(session);
        fe::FrameInput input;
        input.dt = dt;
        // The script is not applied by hand here: runFrame alone has to bring its steps in, unlike
        // the bare Launch in the next test.
        for (int f = 0; f < c.frames; ++f) s.runFrame(input);
        EXPECT_EQ(platform::dumpState(s.engine), simulated) << "session";

        // Only the data folder changes; scene, seed and script carry over from the session above.
        session.dataDir = (scratch / "offscreen").string();
        fe::Session shown(session);
        fe::OffscreenOptions off;
        off.frames = c.frames;
        off.dt = dt;
        off.width = 320;
        off.height = 180;
        fe::runOffscreen(shown, fe::Settings{}, off);
        EXPECT_EQ(platform::dumpState(shown.engine), simulated) << "offscreen";
    }
}

TEST(Launch, StartsAsAFreshProcessWhateverRanBefore) {
    // A run that changed the statics (points, the time scale) does not reach into the next one.
    const TempFolder scratch{"arcwood-launch-fresh"};
    platform::LaunchOptions start;
    start.scene = 1;
    start.seed = 3;
    start.dataDir = (scratch / "first").string();
    platform::Json first;
    {
        // The inner scope destroys this run before the next one is built, as if its process had
        // ended.
        platform::Launch run(start);
        for (int f = 0; f < 60; ++f) run.runFrame(1.0 / 60.0);
        first = platform::dumpState(run.engine);
    }
    {
        platform::LaunchOptions other = start;
        other.dataDir = (scratch / "spoiler").string();
        other.scriptFile = platform::defaultContentFolder() + "/scripts/level-complete.json";
        platform::Launch spoiler(other);
        for (int f = 0; f < 150; ++f) {
            // A bare Launch leaves the script to its caller, so each frame applies the steps due
            // before it runs.
            spoiler.applyScript();
            spoiler.runFrame(1.0 / 60.0);
        }
    }
    // A fresh folder again, so the last run cannot read what the first one saved and equality
    // rests on the start-up alone.
    start.dataDir = (scratch / "second").string();
    platform::Launch again(start);
    for (int f = 0; f < 60; ++f) again.runFrame(1.0 / 60.0);
    EXPECT_EQ(platform::dumpState(again.engine), first);
    EXPECT_EQ(again.frame(), 60);
}

TEST(Launch, ABadScriptOrSceneIsAClearError) {
    const TempFolder scratch{"arcwood-launch-bad"};
    struct Bad {
        int scene;
        std::string script;
        const char* says;
    };
    // This is well-formed JSON with a key no step knows, so it gets past the parser and fails in
    // the check of the steps. The file missing.json is deliberately never written.
    std::ofstream(scratch / "broken.json") << R"([{"frame": 0, "bogus": 1}])";
    const Bad bads[] = {
        {99, "", "no scene has build index 99"},
        {4, (scratch / "missing.json").string(), "missing.json: cannot be read"},
        {4, (scratch / "broken.json").string(), "broken.json: step 0: unknown key 'bogus'"},
    };
    for (const Bad& b : bads) {
        platform::LaunchOptions start;
        start.scene = b.scene;
        start.scriptFile = b.script;
        start.dataDir = (scratch / "data").string();
        try {
            // The constructor itself must throw, before any frame runs. An exception of another
            // type is not caught below and fails the test.
            platform::Launch run(start);
            ADD_FAILURE() << "no error for " << b.says;
        } catch (const platform::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(b.says), std::string::npos) << e.what();
        }
    }
}
