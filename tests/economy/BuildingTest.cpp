// Buildings: the shop, producing money, and the bought buildings standing again after a load.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "EconomyScenes.hpp"
#include "TempFolder.hpp"
#include "economy/BuyBuliding.hpp"
#include "hero/heroStats.hpp"
#include "hero/saveSystem.hpp"
#include "platform/files/FileStore.hpp"
#include "platform/services/ProgressStore.hpp"
#include "platform/core/Errors.hpp"
#include "platform/view/SoundSource.hpp"

using arcwood::BuyBuliding;
using arcwood::heroStats;
using economy_test::frame;
using platform::Stage;

namespace {

/// A shop at /Shop selling a plain hut (kind 0, price 50) and a mill that produces (kind 1, price 80),
/// both placed at /Place.
std::string buildingScene(const std::string& stats, const std::string& costs = "[50, 80]") {
    // The place is rotated so that copies() can tell a building set down unrotated from one that
    // took over the place's rotation. The costs are spliced in as raw JSON, which lets a test pass
    // a price the loader must refuse.
    return R"({"settings": {"gravity": [0, 0]}, "templates": {
        "hut": {"name": "Hut"},
        "mill": {"name": "Mill", "components": {"buldingWork": {}}}
      }, "objects": [)" +
           economy_test::recordAndSounds(stats) + R"(,
      {"name": "Place", "position": [4, -2, 0], "rotation": 30},
      {"name": "Shop", "components": {"BuyBuliding": {"buyConferm": "/Audio/Confirm", "noMoney": "/Audio/Refuse",
        "cost": )" +
           costs + R"(, "buldingPlace": "/Place", "bulidingType": ["hut", "mill"]}}}
    ]})";
}

// Also checks the position and rotation of every match, so a misplaced building fails whichever
// test counts it.
int copies(const Stage& s, const std::string& name) {
    int n = 0;
    for (platform::SlotId id : s.engine.roots())
        if (const platform::Object* o = s.engine.resolveObject(id); o && o->name == name) {
            EXPECT_EQ(o->position(), platform::Vec3(4, -2, 0));
            EXPECT_EQ(o->rotation(), platform::identityRotation()) << "no rotation";
            ++n;
        }
    return n;
}

int plays(const Stage& s, const char* sound) {
    return s.get<platform::SoundSource>(std::string("/Audio/") + sound).playCount();
}

}  // namespace

TEST(Buildings, MoneyEqualToThePriceBuysOneAndOneBelowIsRefused) {
    struct Case {
        std::int32_t money;
        int kind;
        int huts, mills, confirms, refusals;
        std::int32_t left;
    };
    // 50 buys the hut and leaves 0, 79 is one short of the mill's 80 and stays 79, and 80 buys the
    // mill and leaves 0. No frame runs after the purchase, so a new mill has not yet added coins
    // to the remainder.
    for (const Case c : {Case{50, 0, 1, 0, 1, 0, 0}, Case{79, 1, 0, 0, 0, 1, 79}, Case{80, 1, 0, 1, 1, 0, 0}}) {
        Stage s(buildingScene(R"("money": )" + std::to_string(c.money)));
        s.step(1, frame);
        BuyBuliding& shop = s.get<BuyBuliding>("/Shop");
        c.kind == 0 ? shop.buldingSpown0() : shop.buldingSpown1();
        EXPECT_EQ(s.get<heroStats>("/Stats").money, c.left) << c.money;
        EXPECT_EQ(copies(s, "Hut"), c.huts) << c.money;
        EXPECT_EQ(copies(s, "Mill"), c.mills) << c.money;
        EXPECT_EQ(plays(s, "Confirm"), c.confirms) << c.money;
        EXPECT_EQ(plays(s, "Refuse"), c.refusals) << c.money;
    }
}

TEST(Buildings, TwoProducingBuildingsGiveTwoCoinsAFrameWhateverTheTimeScale) {
    // Exactly two mills at 80 each, so the money seen later comes from production alone.
    Stage s(buildingScene(R"("money": 160)"));
    s.step(1, frame);
    BuyBuliding& shop = s.get<BuyBuliding>("/Shop");
    shop.buldingSpown1();
    shop.buldingSpown1();
    EXPECT_EQ(copies(s, "Mill"), 2);
    s.step(1, frame);  // the mills begin and earn their first coins
    const std::int32_t before = s.get<heroStats>("/Stats").money;
    s.engine.time.timeScale = 0.0f;
    s.step(3, frame);
    // Two mills over three frames give 6 coins although the time scale is 0.
    EXPECT_EQ(s.get<heroStats>("/Stats").money, before + 6);
    s.engine.time.timeScale = 1.0f;
    s.step(1, 0.3);
    // One long frame of 0.3 seconds still adds just 2, making 8: coins are counted by frames, not
    // by elapsed time.
    EXPECT_EQ(s.get<heroStats>("/Stats").money, before + 8);
}

TEST(Buildings, BoughtBuildingsStandAgainAfterASceneLoadAndARestart) {
    const std::string scene = buildingScene(R"("money": 180)");
    // A folder apart from both stages' own, to carry the progress file from the first stage's
    // temporary folder into the second's.
    const TempFolder kept{"arcwood-buildings-restart"};
    std::string folder;
    {
        Stage s(scene, "{}", {scene});
        folder = s.useTemporaryDataFolder();
        s.step(1, frame);
        BuyBuliding& shop = s.get<BuyBuliding>("/Shop");
        // Hut, mill and hut cost 50 + 80 + 50 = 180, the whole starting sum.
        shop.buldingSpown0();
        shop.buldingSpown1();
        shop.buldingSpown0();
        s.step(1, frame);
        s.engine.loadSceneNow(0);
        s.step(1, frame);
        EXPECT_EQ(copies(s, "Hut"), 2);
        EXPECT_EQ(copies(s, "Mill"), 1);
        // Paid once; the mill's first coin came after the record's save of that frame, so only its
        // coin of this frame counts.
        EXPECT_EQ(s.get<heroStats>("/Stats").money, 1);
        // Another scene's buildings are its own.
        s.engine.loadSceneNow(1);
        s.step(1, frame);
        EXPECT_EQ(copies(s, "Hut"), 0);
        // A restart: a new process reads the file again.
        const std::filesystem::path copy = kept / "progress.json";
        std::filesystem::copy_file(folder + "/progress.json", copy, std::filesystem::copy_options::overwrite_existing);
        // From here on the variable names the copied file and no longer a folder, which is how the
        // copy after the block uses it.
        folder = copy.string();
    }
    Stage restarted(scene);
    const std::string& fresh = restarted.useTemporaryDataFolder();
    // The file has to be in place before the first step, as that is when the saved buildings are
    // put up again.
    std::filesystem::copy_file(folder, fresh + "/progress.json");
    std::filesystem::remove(folder);
    restarted.step(1, frame);
    EXPECT_EQ(copies(restarted, "Hut"), 2);
    EXPECT_EQ(copies(restarted, "Mill"), 1);
}

TEST(Buildings, AMissingTemplateChargesNothingAndRecordsNothing) {
    Stage s(buildingScene(R"("money": 100)"));
    s.step(1, frame);
    BuyBuliding& shop = s.get<BuyBuliding>("/Shop");
    // An empty template takes the hut's slot. The 100 coins cover the price of 50, so the purchase
    // does not fail for lack of money, and the unchanged sum afterwards shows that a failed
    // purchase costs nothing.
    shop.bulidingType[0] = platform::Template();
    EXPECT_THROW(shop.buldingSpown0(), platform::MissingReferenceError);
    EXPECT_EQ(s.get<heroStats>("/Stats").money, 100);
    EXPECT_FALSE(std::filesystem::exists(s.useTemporaryDataFolder() + "/progress.json"));
}

TEST(Buildings, AShopWithoutARecordFailsItsPurchasesButKeepsWhatStands) {
    // The scene has no heroStats, and both prices are 0, so the purchase cannot be failing over
    // the price.
    Stage s(R"({"objects": [{"name": "Audio", "children": [{"name": "Refuse", "components": {"SoundSource": {}}}]},
      {"name": "Place"},
      {"name": "Shop", "components": {"BuyBuliding": {"noMoney": "/Audio/Refuse", "cost": [0, 0],
        "buldingPlace": "/Place", "bulidingType": ["hut", "mill"]}}}]})",
            R"({"hut": {"name": "Hut"}, "mill": {"name": "Mill", "components": {"buldingWork": {}}}})");
    // The step itself must not throw: the missing record shows up in the log and in the exception
    // from the purchase.
    s.step(1, frame);
    EXPECT_THROW(s.get<BuyBuliding>("/Shop").buldingSpown0(), platform::MissingReferenceError);
    EXPECT_FALSE(s.engine.log.lines().empty());
}

TEST(Buildings, TheLoaderRefusesANegativePriceNamingTheField) {
    // Caught by hand instead of with EXPECT_THROW because the message must name both the object
    // and the field. FAIL is reached only if the stage loads after all.
    try {
        Stage s(buildingScene(R"("money": 0)", "[50, -1]"));
        FAIL() << "loaded";
    } catch (const platform::ContentError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Shop"), std::string::npos) << message;
        EXPECT_NE(message.find("cost"), std::string::npos) << message;
    }
}

TEST(Buildings, UnreadableEntriesOfTheListAreSkipped) {
    const std::string scene = buildingScene(R"("money": 0)");
    Stage s(scene);
    {
        // The inner block closes the stream, so the file is fully written before the step that
        // reads it.
        std::ofstream out(s.useTemporaryDataFolder() + "/progress.json");
        // Only the 1 and the last 0 name a kind: "x" is no number, -3 and 7 lie outside the two
        // kinds, and 0.5 is not whole. With the good 0 at the end, loading has to go on past the
        // bad entries. The money is 0, so restored buildings are not paid for again.
        out << R"({"buildings": {"0": [1, "x", -3, 7, 0.5, 0]}})";
    }
    s.step(1, frame);
    EXPECT_EQ(copies(s, "Hut"), 1);
    EXPECT_EQ(copies(s, "Mill"), 1);
}

namespace {

// The ways the progress file stops taking writes in the middle of a session.
struct WriteTrouble {
    const char* what;
    const char* reason;  // the system's words the log must give
    // Both get the data folder, because one of the troubles is made in the folder itself.
    std::function<void(const std::string&folder)> start, end;
};

// Faults a test cannot make for real without mounting file systems, put in the writes' way.
std::function<void(const std::string&)> injected(int error) {
    // Two steps: calling the result starts the trouble by installing the hook, and the hook then
    // answers each write with the error for the progress file or with 0, no fault, for other
    // paths.
    return [error](const std::string&) {
        platform::injectedWriteFault = [error](const std::string& path) {
            return path.find("progress.json") != std::string::npos ? error : 0;
        };
    };
}

// The hook is global and would outlast the stage, so it has to be cleared. The unused parameter is
// there to fit WriteTrouble.
void lift(const std::string&) { platform::injectedWriteFault = nullptr; }

// The kinds the progress file holds for scene 0, or null when it holds none.
nlohmann::json storedBuildings(const std::string& folder) {
    const auto bytes = platform::readWholeFile(folder + "/progress.json", 1 << 20);
    if (!bytes) return nullptr;
    // Parsing without exceptions turns broken text into a discarded value, which is not an object,
    // so an unreadable file also ends up as null.
    const nlohmann::json j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    return j.is_object() && j.contains("buildings") ? j["buildings"]["0"] : nlohmann::json();
}

int errorLines(const Stage& s) {
    int n = 0;
    for (const auto& line : s.engine.log.lines()) n += line.level == platform::Log::Level::Error;
    return n;
}

}  // namespace

TEST(Buildings, APurchaseWhoseProgressCannotBeWrittenIsLoggedOnceKeptAndWrittenWhenItCan) {
    const std::vector<WriteTrouble> troubles = {
        {"full disk", "No space left on device", injected(ENOSPC), lift},
        {"read-only folder", "Read-only file system", injected(EROFS), lift},
        {"folder in its place", "Is a directory",
         [](const std::string& folder) {
             // The file must go first, since a directory cannot be created under a name that is
             // taken.
             std::filesystem::remove(folder + "/progress.json");
             std::filesystem::create_directory(folder + "/progress.json");
         },
         [](const std::string& folder) { std::filesystem::remove(folder + "/progress.json"); }},
    };
    for (const WriteTrouble& t : troubles) {
        Stage s(buildingScene(R"("money": 180)"));
        const std::string folder = s.useTemporaryDataFolder();
        s.step(1, frame);
        BuyBuliding& shop = s.get<BuyBuliding>("/Shop");
        shop.buldingSpown0();  // written as usual
        EXPECT_EQ(storedBuildings(folder), nlohmann::json::array({0})) << t.what;
        t.start(folder);
        shop.buldingSpown0();
        // Three frames with the trouble still on, so writing that fails again and again would show
        // up as more than one error line.
        s.step(3, frame);
        // Paid for and standing; the file cannot have it, the log says why once, the player is told.
        EXPECT_EQ(s.get<heroStats>("/Stats").money, 80) << t.what;
        EXPECT_EQ(copies(s, "Hut"), 2) << t.what;
        // Only says that the second hut is not stored, because what can still be read depends on
        // the trouble: a directory in the file's place holds no list at all.
        EXPECT_NE(storedBuildings(folder), nlohmann::json::array({0, 0})) << t.what;
        EXPECT_TRUE(s.engine.progress().hasUnwrittenChanges()) << t.what;
        EXPECT_FALSE(s.engine.progress().notice().empty()) << t.what;
        // An assertion that ends the test, since back() below needs a line to exist.
        ASSERT_EQ(errorLines(s), 1) << t.what;
        const std::string& line = s.engine.log.lines().back().text;
        EXPECT_NE(line.find(folder + "/progress.json"), std::string::npos) << line;
        EXPECT_NE(line.find(t.reason), std::string::npos) << line;
        // Room again: the next frame writes what was kept, with no further purchase.
        t.end(folder);
        s.step(1, frame);
        EXPECT_FALSE(s.engine.progress().hasUnwrittenChanges()) << t.what;
        EXPECT_TRUE(s.engine.progress().notice().empty()) << t.what;
        EXPECT_EQ(storedBuildings(folder), nlohmann::json::array({0, 0})) << t.what;
        EXPECT_EQ(errorLines(s), 1) << t.what;
        // A restart on that folder builds both again.
        Stage restarted(buildingScene(R"("money": 0)"));
        restarted.engine.dataFolder = folder;
        // The data folder was changed after the stage was built, so the scene is loaded again to
        // start from that folder's file.
        restarted.engine.loadSceneNow(0);
        restarted.step(1, frame);
        EXPECT_EQ(copies(restarted, "Hut"), 2) << t.what;
    }
}

TEST(Buildings, ProgressKeptInMemoryIsWrittenOnQuitting) {
    Stage s(buildingScene(R"("money": 180)"));
    const std::string folder = s.useTemporaryDataFolder();
    s.step(1, frame);
    injected(ENOSPC)(folder);
    s.get<BuyBuliding>("/Shop").buldingSpown0();
    s.step(1, frame);
    // No frame runs after the fault is lifted, so the write found at the end must come from the
    // flush and not from a retry on the next frame.
    lift(folder);
    EXPECT_TRUE(storedBuildings(folder).is_null());
    arcwood::saveSystem::flushToStorage();  // what quitting and going to the background call
    EXPECT_EQ(storedBuildings(folder), nlohmann::json::array({0}));
}
