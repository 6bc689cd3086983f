// The hero sandbox's poison-and-coin script, played as the headless simulator plays it: the hero
// walks through the poison pool and meets a coin.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/content/Content.hpp"
#include "platform/run/Dump.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"

using platform::Json;

namespace {

// Replays the input script against scene 2 one frame at a time and judges the run from JSON state
// dumps taken on the frames the script marks. The helpers look values up in a dump instead of
// touching live components, so the checks can run after the last frame. The first and last dumps
// give the net change, and the whole series shows what came and went in between.
constexpr int sandboxScene = 2;
constexpr int frames = 300;

std::string readText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The result points into the dump, so the dump must outlive it. A path that is not there throws
// with its name.
const Json& objectAt(const Json& dump, const std::string& path) {
    for (const Json& o : dump["objects"])
        if (o["path"] == path) return o;
    throw std::runtime_error("no " + path + " in the dump");
}

const Json& fieldsOf(const Json& object, const std::string& type) {
    for (const Json& c : object["components"])
        if (c["type"] == type) return c["fields"];
    throw std::runtime_error("no " + type + " on " + object["path"].get<std::string>());
}

float hp(const Json& dump) { return dump["statics"]["health.HP"].get<float>(); }
bool poisonEffect(const Json& dump) { return dump["statics"]["cam.boolEffact"][0].get<bool>(); }
int money(const Json& dump) { return fieldsOf(objectAt(dump, "/Stats"), "heroStats")["money"].get<int>(); }

}  // namespace

TEST(PoisonAndCoinScenario, HeroTakesTwoPoisonTicksSeesTheEffectComeAndGoAndCollectsACoin) {
    const std::string folder = platform::defaultContentFolder();
    platform::Stage s(platform::Content::load(folder), sandboxScene);
    const std::string scriptFile = folder + "/scripts/poison-and-coin.json";
    const platform::Script script = platform::Script::parse(readText(scriptFile), scriptFile);
    std::vector<Json> snapshots;
    for (int f = 0; f < frames; ++f) {
        // Input goes in before the frame and the dump is taken after it, so a snapshot already
        // holds that frame's effects.
        const bool snapshot = script.apply(s.engine, f);
        s.engine.runFrame(1.0 / 60.0);
        if (snapshot) snapshots.push_back(platform::dumpState(s.engine));
    }
    // Stops the test here because front() and back() below need a filled list.
    ASSERT_GE(snapshots.size(), 3u);
    const Json& first = snapshots.front();
    const Json& last = snapshots.back();
    const int damge = fieldsOf(objectAt(first, "/PoisonPool"), "obgectDestroer")["damge"].get<int>();
    // With a damage of 0 the health check below would pass as 0 = 2 * 0 without a single tick.
    ASSERT_GT(damge, 0);

    EXPECT_FLOAT_EQ(hp(first) - hp(last), 2.0f * static_cast<float>(damge));
    EXPECT_FALSE(poisonEffect(first)) << "before the pool";
    bool shown = false;
    for (const Json& d : snapshots) shown = shown || poisonEffect(d);
    EXPECT_TRUE(shown) << "while poisoned";
    EXPECT_FALSE(poisonEffect(last)) << "after the second tick";
    EXPECT_EQ(money(last), money(first) + 1);
    EXPECT_TRUE(last["log"].empty()) << last["log"].dump();
}
