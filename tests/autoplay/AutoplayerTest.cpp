// The autoplayer plays the arena through a player's input alone, repeats itself for a seed, and
// a new game's hero clears the first arena with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.hpp"
#include "autoplay/ArenaRun.hpp"
#include "platform/content/Content.hpp"
#include "platform/run/Dump.hpp"
#include "platform/run/Launch.hpp"
#include "platform/run/Simulator.hpp"

namespace {

// One seed for all the runs here, so a failure comes back on the next run.
constexpr std::uint32_t pinnedSeed = 7;

// The static is filled on the first call, so the content is loaded once and shared by the runs
// that use it.
std::shared_ptr<platform::Content> gameContent() {
    static const std::shared_ptr<platform::Content> content = platform::Content::load(platform::defaultContentFolder());
    return content;
}

// The options hold only the folder's path as text, so the TempFolder must outlive the run that
// uses them.
autoplay::ArenaRunOptions firstArena(const TempFolder& folder, double seconds) {
    autoplay::ArenaRunOptions options;
    options.scene = 1;
    options.seed = pinnedSeed;
    options.dataDir = (folder / "data").string();
    options.content = gameContent();
    options.maxSeconds = seconds;
    return options;
}

}  // namespace

TEST(Autoplayer, DecidingChangesNothingInTheScene) {
    const TempFolder folder{"arcwood-autoplay"};
    platform::LaunchOptions launch;
    launch.scene = 1;
    launch.seed = pinnedSeed;
    launch.dataDir = folder.path().string();
    platform::Launch run(gameContent(), launch);
    autoplay::Autoplayer player(pinnedSeed);
    int tapped = 0;
    for (int frame = 0; frame < 400; ++frame) {
        // The menus' frames, then every sixteenth: a dump is slow, and the replay test covers the rest.
        const bool check = frame < 8 || frame % 16 == 0;
        // Frames 0 to 7 and then 16, 32 and so on to 384 are checked, 32 of the 400. On the others
        // the dump is left empty and not compared.
        const platform::Json before = check ? platform::dumpState(run.engine) : platform::Json();
        const autoplay::Moves moves = player.decide(run.engine);
        if (check) {
            // Both dumps are taken before the moves are applied, so any difference can only come
            // from the deciding itself.
            ASSERT_EQ(before, platform::dumpState(run.engine)) << "frame " << frame;
        }
        tapped += static_cast<int>(moves.taps.size());
        autoplay::applyMoves(run.engine, moves);
        run.runFrame(1.0 / 60.0);
    }
    // A player that did nothing would pass the comparison above without proving anything.
    EXPECT_GT(tapped, 10) << "the player never touched the controls";
}

TEST(Autoplayer, ItsMovesPlayedAsAScriptReachTheSameState) {
    const TempFolder folder{"arcwood-autoplay"};
    platform::Json moves = platform::Json::array();
    autoplay::ArenaRunOptions options = firstArena(folder, 12.0);
    // The run writes its moves through this pointer, so the array must live until playArena
    // returns.
    options.moves = &moves;
    const autoplay::ArenaReport played = autoplay::playArena(options);
    // Makes sure the run was long enough for the comparison to mean something; 12 seconds at 60
    // frames a second would be 720 frames.
    ASSERT_GT(played.frames, 300);
    // The stream is a temporary, destroyed at the end of this statement, so the file is complete
    // and closed before the replay opens it.
    std::ofstream(folder / "moves.json") << moves.dump();

    platform::SimulatorOptions replay;
    replay.scene = 1;
    replay.seed = pinnedSeed;
    replay.frames = played.frames;
    // A data folder apart from the first run's, so the replay does not start from anything that
    // run saved.
    replay.dataDir = (folder / "replay").string();
    std::filesystem::create_directories(replay.dataDir);
    replay.scriptFile = (folder / "moves.json").string();
    const platform::Json replayed = platform::runHeadless(replay);
    // Scene, seed and frame count match the played run, so equal states mean that the recorded
    // moves account for everything the player did.
    EXPECT_EQ(played.finalState, replayed) << "the autoplayer did something a script of input cannot";
}

// The final state is compared as well as the report, since two runs could differ in the scene and
// still add up to the same totals.
TEST(Autoplayer, ASeedRepeatsItsRun) {
    const TempFolder folder{"arcwood-autoplay"};
    const autoplay::ArenaReport first = autoplay::playArena(firstArena(folder, 15.0));
    const autoplay::ArenaReport second = autoplay::playArena(firstArena(folder, 15.0));
    EXPECT_EQ(first.toJson(), second.toJson());
    EXPECT_EQ(first.finalState, second.finalState);
}

TEST(Autoplayer, ANewGameClearsTheFirstArena) {
    const TempFolder folder{"arcwood-autoplay"};
    // 120 seconds is the most the run may take. If the arena is not cleared, the report is printed
    // to show how far it came.
    const autoplay::ArenaReport report = autoplay::playArena(firstArena(folder, 120.0));
    EXPECT_TRUE(report.cleared) << report.toJson().dump();
    EXPECT_GT(report.coins, 0);
    EXPECT_GT(report.points, 0);
}
