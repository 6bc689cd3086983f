// The headless simulator drives the advertising service by script steps, and its dump shows the
// service's state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.hpp"
#include "platform/core/Errors.hpp"
#include "platform/run/Simulator.hpp"

namespace {

namespace fs = std::filesystem;

// Runs scene 0 with the given script in a new folder and returns the dump. A refused step leaves
// as the exception of runHeadless, which the second test relies on.
platform::Json runHub(const std::string& script, std::int64_t frames) {
    const TempFolder folder{"arcwood-adverts-sim"};
    fs::create_directories(folder / "data");
    std::ofstream(folder / "script.json") << script;
    platform::SimulatorOptions o;
    o.scene = 0;
    o.frames = frames;
    o.dataDir = (folder / "data").string();
    o.scriptFile = (folder / "script.json").string();
    return platform::runHeadless(o);
}

}  // namespace

// Plays two adverts through to different ends. The health advert starts at frame 7 and is skipped
// at frame 9; the mana advert starts at frame 14 and is left to end by itself, which it has done
// by frame 330.
TEST(AdvertsSimulator, ScriptStepsDriveTheServiceAndTheDumpShowsIt) {
    const platform::Json d = runHub(R"([
      {"frame": 1, "click": "/Canvas/StartCard"},
      {"frame": 5, "advert": {"ready": "rewardedVideo"}},
      {"frame": 7, "click": "/Canvas/Adverts/MaxHealth", "dump": true},
      {"frame": 9, "advert": {"finish": "skipped"}},
      {"frame": 12, "advert": [{"ready": "rewardedVideo"}, {"error": "a hiccup"}]},
      {"frame": 14, "click": "/Canvas/Adverts/MaxMana"},
      {"frame": 200, "dump": true}
    ])",
                                    330);
    // The first snapshot is taken by the step at frame 7, in which the click has just opened the
    // health advert.
    const platform::Json& during = d["snapshots"][0]["adverts"];
    EXPECT_EQ(during["initialised"], true);
    EXPECT_EQ(during["testMode"], true);
    EXPECT_EQ(during["gameId"], "arcwood-rewarded-test");
    EXPECT_EQ(during["listeners"], 5) << "the four advert buttons and the corner's note";
    // The placement made ready at frame 5 is used up by the show, which is why the script makes it
    // ready again at frame 12 before the second click.
    EXPECT_EQ(during["ready"], platform::Json::array());
    EXPECT_EQ(during["show"]["placement"], "rewardedVideo");
    EXPECT_EQ(during["show"]["by"], "/Canvas/Adverts/MaxHealth adsHealthAdd");
    // The mana advert, which no step ends, still runs at frame 200 and has finished by 330.
    EXPECT_EQ(d["snapshots"][1]["adverts"]["show"]["by"], "/Canvas/Adverts/MaxMana adsManaAdd");
    EXPECT_EQ(d["adverts"]["show"], nullptr);
    // A skipped advert earns nothing, while the mana advert, which ran to its end, pays 50.
    EXPECT_EQ(d["statics"]["health.adsHealth"], 0.0);
    EXPECT_EQ(d["statics"]["mana.adsMana"], 50.0);
    // The error event sent at frame 12 must not reach the log either.
    EXPECT_TRUE(d["log"].empty()) << d["log"].dump();
}

TEST(AdvertsSimulator, BadAdvertStepsAreRefusedNamingTheStep) {
    struct Case {
        const char* script;
        const char* says;
    };
    // The first row acts at frame 0, before the service is initialised. The others wait until
    // frame 3, so that they get past that check and are refused for their own fault.
    const Case cases[] = {
        {R"([{"frame": 0, "advert": {"ready": "rewardedVideo"}}])", "not initialised"},
        {R"([{"frame": 3, "advert": {"finish": "watched"}}])", "\"finished\", \"skipped\" or \"failed\""},
        {R"([{"frame": 3, "advert": {"finish": "finished"}}])", "no advert is showing"},
        {R"([{"frame": 3, "advert": {"ready": 4}}])", "an advert event is"},
        {R"([{"frame": 3, "advert": {"close": "now"}}])", "unknown advert event"},
    };
    for (const Case& c : cases) {
        try {
            // Ten frames reach every step above, so getting to the next line means that the step
            // was accepted.
            runHub(c.script, 10);
            ADD_FAILURE() << c.script << ": accepted";
        } catch (const platform::ContentError& e) {
            const std::string what = e.what();
            // The message must hold both the step's index and the reason, so each is searched for
            // by itself.
            EXPECT_NE(what.find("step 0"), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}
