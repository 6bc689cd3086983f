// The enemy sandbox's scripted scenario: the hero shoots the target above it to death, its
// damage numbers float and go, its coins fly to the hero and become money, the live-enemy counter
// falls and the level is complete.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "TempFolder.hpp"
#include "enemies/enamyHit.hpp"
#include "enemies/respwon.hpp"
#include "hero/health.hpp"
#include "hero/heroStats.hpp"
#include "platform/content/Content.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/widgets/TextLabel.hpp"
#include "platform/view/WorldText.hpp"

namespace {

constexpr int sandboxScene = 3;
// At 60 frames per second this is about 6.7 seconds, which leaves time after the kill for the
// numbers to vanish and the coins to arrive.
constexpr int frames = 400;

std::string readScript() {
    const std::string file = std::string(ARCWOOD_SOURCE_CONTENT) + "/scripts/shoot-enamyHit.json";
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gathers what happened over the whole run, since the target, numbers and coins are gone by the
// time the checks are made. A value of -1 means not seen yet, and the huge 1e9 lets the first coin
// distance replace it.
struct Observed {
    int targetGoneAt = -1;
    int levelCompleteAt = -1;
    int mostCoins = 0;
    int mostNumbers = 0;
    std::vector<platform::SlotId> numbersSeen;
    std::vector<std::string> numberTexts;
    std::vector<float> targetHealth;
    // Distance from the hero to the first listed coin on the first frame that has coins. It is set
    // once and not lowered by nearer coins.
    float closestCoinStart = -1;
    // Smallest distance of any coin over all frames, so it ends as the last approach seen before
    // collection.
    float coinDistanceBeforeCollection = 1e9f;
    int snapshots = 0;
};

std::vector<platform::Object*> roots(const platform::Engine& e, const std::string& name) {
    std::vector<platform::Object*> found;
    for (platform::SlotId id : e.roots())
        if (platform::Object* o = e.resolveObject(id); o && o->name == name) found.push_back(o);
    return found;
}

// Must run after every frame, because the frame numbers and peak counts are taken from what is
// present at that moment.
void observe(const platform::Stage& s, int frame, Observed& seen) {
    const platform::Engine& e = s.engine;
    platform::Object* target = e.findByPath("/Wave/Target");
    if (target) {
        const float h = target->get<arcwood::enamyHit>().enamyHealth;
        // Records a value only when it differs from the last one, so 40, 40, 24 is kept as 40, 24
        // and the list reads as one entry per hit.
        if (seen.targetHealth.empty() || seen.targetHealth.back() != h) seen.targetHealth.push_back(h);
    } else if (seen.targetGoneAt < 0) {
        seen.targetGoneAt = frame;
    }
    if (seen.levelCompleteAt < 0 && s.object("/Canvas/LevelComplete").activeSelf()) seen.levelCompleteAt = frame;
    const auto numbers = roots(e, "enemyDamageNumber");
    seen.mostNumbers = std::max(seen.mostNumbers, static_cast<int>(numbers.size()));
    for (platform::Object* n : numbers) {
        // A number floats for many frames, so its id is remembered and its text is taken only on
        // first sight. Three shots therefore give three texts, even when they are equal.
        if (std::find(seen.numbersSeen.begin(), seen.numbersSeen.end(), n->id()) != seen.numbersSeen.end()) continue;
        seen.numbersSeen.push_back(n->id());
        seen.numberTexts.push_back(n->child(0).get<platform::WorldText>().text);
    }
    const auto coins = roots(e, "enemyCoin");
    seen.mostCoins = std::max(seen.mostCoins, static_cast<int>(coins.size()));
    const platform::Vec3 hero = s.object("/Hero").position();
    for (platform::Object* c : coins) {
        const float d = glm::distance(c->position(), hero);
        if (seen.closestCoinStart < 0) seen.closestCoinStart = d;
        seen.coinDistanceBeforeCollection = std::min(seen.coinDistanceBeforeCollection, d);
    }
}

}  // namespace

TEST(ShootEnemyScenario, HeroShootsTheTargetToDeathAndCollectsItsCoins) {
    platform::Stage s(platform::Content::load(ARCWOOD_SOURCE_CONTENT), sandboxScene);
    s.useTemporaryDataFolder();
    // A fixed seed makes the random choices repeat, so the frame limits below hold from run to
    // run.
    s.engine.random.seed(1);
    const platform::Script script = platform::Script::parse(readScript(), "shoot-enamyHit.json");
    Observed seen;
    for (int f = 0; f < frames; ++f) {
        // The script's input for this frame goes in before the frame runs, and the result tells
        // whether a snapshot is due.
        const bool snapshot = script.apply(s.engine, f);
        s.engine.runFrame(1.0 / 60.0);
        seen.snapshots += snapshot ? 1 : 0;
        observe(s, f, seen);
    }
    EXPECT_GE(seen.snapshots, 5);
    // Ice type with the sandbox's table: 2 x 3 + strangth 10 = 16 per shot, 40 -> 24 -> 8 -> dead.
    EXPECT_EQ(seen.targetHealth, (std::vector<float>{40, 24, 8}));
    EXPECT_EQ(seen.numberTexts, (std::vector<std::string>{"16", "16", "16"}));
    // At least two numbers were up together, so a new hit does not replace the number of the
    // previous one.
    EXPECT_GE(seen.mostNumbers, 2);
    EXPECT_TRUE(roots(s.engine, "enemyDamageNumber").empty()) << "numbers go after a second";
    ASSERT_GT(seen.targetGoneAt, 0);
    EXPECT_LT(seen.targetGoneAt, 120);
    // The panel appears on the frame after the target is first missing, not on the same one.
    EXPECT_EQ(seen.levelCompleteAt, seen.targetGoneAt + 1);
    // Three coins flew to the hero and became money; the target left the live-enemy counter.
    EXPECT_EQ(seen.mostCoins, 3);
    EXPECT_LT(seen.coinDistanceBeforeCollection, 1.0f);
    // Together with the limit of 1 above, this proves the coins travelled: the first began more
    // than 2.5 units away, and some coin came within 1 unit before collection.
    EXPECT_GT(seen.closestCoinStart, 2.5f);
    EXPECT_TRUE(roots(s.engine, "enemyCoin").empty());
    EXPECT_EQ(s.get<arcwood::heroStats>("/Stats").money, 3);
    EXPECT_EQ(s.get<platform::TextLabel>("/Canvas/Money").text, "3");
    // The counter starts at 0 in this sandbox, so one kill leaves it at -1.
    EXPECT_EQ(arcwood::respwon::spownMax, -1.0f);
    EXPECT_EQ(arcwood::health::HP, 100.0f);
    // Every logged line becomes a failure carrying its own text, so the scenario must run without
    // logging anything.
    for (const auto& line : s.engine.log.lines()) ADD_FAILURE() << line.text;
}

// Runs the same script through the headless simulator and checks its JSON instead of live objects,
// so it covers the dump as well as the game.
TEST(ShootEnemyScenario, SimulatorDumpShowsTheSameStory) {
    platform::SimulatorOptions options;
    options.scene = sandboxScene;
    options.frames = frames;
    options.contentDir = ARCWOOD_SOURCE_CONTENT;
    options.scriptFile = std::string(ARCWOOD_SOURCE_CONTENT) + "/scripts/shoot-enamyHit.json";
    const TempFolder data{"arcwood-shoot-scenario"};
    options.dataDir = data.path().string();
    const platform::Json dump = platform::runHeadless(options);
    ASSERT_TRUE(dump.contains("snapshots"));
    const platform::Json& first = dump["snapshots"].front();
    // The first snapshot comes before the kill and the outer dump holds the final state, so the
    // pair shows the counter falling from 0 to -1.
    EXPECT_EQ(first["statics"]["respwon.spownMax"], 0.0);
    EXPECT_EQ(dump["statics"]["respwon.spownMax"], -1.0);
    bool sawNumber = false;
    bool sawCoin = false;
    // Numbers and coins are short-lived and missing from the final state, so they are looked for
    // in all snapshots; one sighting of each is enough.
    for (const auto& snap : dump["snapshots"])
        for (const auto& o : snap["objects"]) {
            sawNumber = sawNumber || o["path"] == "/enemyDamageNumber/Text";
            sawCoin = sawCoin || o["path"] == "/enemyCoin";
        }
    EXPECT_TRUE(sawNumber);
    EXPECT_TRUE(sawCoin);
    for (const auto& o : dump["objects"]) {
        EXPECT_NE(o["path"], "/Wave/Target");
        if (o["path"] == "/Stats") {
            // Reads the first component by position, so heroStats has to stay first on this object
            // in the sandbox content.
            EXPECT_EQ(o["components"][0]["fields"]["money"], 3);
        }
    }
}
