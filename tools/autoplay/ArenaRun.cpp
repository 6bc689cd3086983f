/*
 * Plays one arena by running the engine frame by frame with an Autoplayer choosing the input, and
 * sums the fight up in an ArenaReport. The data folder is emptied and given its starting save
 * before the launch. Each frame then takes the player's moves, applies them, runs the engine and
 * compares a new Watch with the previous one to count damage, potions and revives. Health and
 * points are read from class-wide values, the rest from objects found in the scene.
 */
#include "ArenaRun.hpp"

#include <filesystem>
#include <fstream>

#include "enemies/enamycount.hpp"
#include "enemies/killPoints.hpp"
#include "enemies/point.hpp"
#include "hero/health.hpp"
#include "hero/heroStats.hpp"
#include "hero/saveSystem.hpp"
#include "platform/run/Dump.hpp"
#include "platform/core/Errors.hpp"
#include "platform/run/Launch.hpp"

namespace autoplay {

namespace {

constexpr double frameSeconds = 1.0 / 60.0;
// Game seconds left for picking up coins after the last wave; they are not part of the reported
// time.
constexpr double sweepSeconds = 8.0;

// With no starting save the folder is left empty. A folder that cannot be made or a save that
// cannot be written raises ContentError, so the run never starts from half a setup.
void prepareDataFolder(const ArenaRunOptions& options) {
    std::error_code ec;
    std::filesystem::remove_all(options.dataDir, ec);
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) throw platform::ContentError(options.dataDir + ": cannot make the data folder: " + ec.message());
    if (!options.start) return;
    const std::vector<std::uint8_t> bytes = arcwood::saveSystem::encode(*options.start);
    const std::string path = options.dataDir + "/herostats.txt";
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the single check after it catches a failed open, a
    // failed write and a failed flush alike.
    out.close();
    if (!out) throw platform::ContentError(path + ": cannot write the starting save");
}

bool shown(const platform::Engine& engine, const std::string& path) {
    const platform::Object* o = engine.findByPath(path);
    return o && o->activeInHierarchy();
}

// What the run watches from outside the player: the hero's bars, purse and potions.
struct Watch {
    float hp = 0.0f;
    std::int32_t potions = 0;
    bool dead = false;
};

Watch watch(const platform::Engine& engine, const ArenaRunOptions& options) {
    const auto* stats = engine.findFirst<arcwood::heroStats>();
    // Being dead means that the death screen is up, not that HP is zero; with no heroStats in the
    // scene the potions read as 0.
    return {arcwood::health::HP, stats ? stats->potionHP : 0, shown(engine, options.paths.deathScreen)};
}

// The level's count of enemies (on its last wave, once that wave is out) has shown what it shows
// at the end.
bool lastWaveGone(const platform::Engine& engine) {
    const auto* counter = engine.findFirst<arcwood::enamycount>();
    return counter && counter->levelComplet.isValid() && counter->levelComplet.get().activeInHierarchy();
}

}  // namespace

// The frame count and the final state are left out; a caller that needs them reads the fields.
platform::Json ArenaReport::toJson() const {
    return {{"arena", scene},           {"seed", seed},
            {"cleared", cleared},       {"seconds", seconds},
            {"healthLost", healthLost}, {"potionsDrunk", potionsDrunk},
            {"revives", revives},       {"coins", coins},
            {"points", points}};
}

ArenaReport playArena(const ArenaRunOptions& options) {
    prepareDataFolder(options);
    platform::LaunchOptions launch;
    launch.scene = options.scene;
    launch.seed = options.seed;
    launch.dataDir = options.dataDir;
    platform::Launch run(options.content, launch);
    platform::Engine& engine = run.engine;
    Autoplayer player(options.seed, options.paths);
    ArenaReport report;
    report.scene = options.scene;
    report.seed = options.seed;
    std::optional<std::int32_t> moneyAtStart;
    Watch before;
    double clearedAt = 0.0;
    // Game seconds stand still while timeScale is 0, so a run stuck in a menu would never reach
    // maxSeconds. The frame cap ends it: 300 seconds allow 36000 frames, twice what full speed
    // needs.
    const auto maxFrames = static_cast<std::int64_t>(options.maxSeconds / frameSeconds) * 2;
    // Once the arena is cleared the time limit no longer applies, so the coin sweep can finish;
    // the frame cap still holds.
    while (run.frame() < maxFrames && (report.cleared || report.seconds < options.maxSeconds)) {
        const Moves moves = player.decide(engine);
        // Recorded under the frame number before runFrame advances it, so a replay gives the moves
        // to the same frame.
        if (options.moves) appendScriptSteps(*options.moves, run.frame(), moves);
        applyMoves(engine, moves);
        report.seconds += frameSeconds * engine.time.timeScale;
        run.runFrame(frameSeconds);
        const auto* stats = engine.findFirst<arcwood::heroStats>();
        // Taken once, when heroStats is first found after a frame, so coins is a difference: 50 at
        // the start and 80 at the end report 30.
        if (!moneyAtStart && stats) moneyAtStart = stats->money;
        const Watch now = watch(engine, options);
        // The first frame has only Watch's default values to compare with, so counting starts at
        // the second.
        if (run.frame() > 1) {
            // Only drops are added, so healing does not cancel damage: 80 to 65 to 90 counts as 15
            // lost.
            if (now.hp < before.hp && !before.dead) report.healthLost += before.hp - now.hp;
            if (now.potions < before.potions) report.potionsDrunk += before.potions - now.potions;
            if (before.dead && !now.dead) ++report.revives;
        }
        before = now;
        if (!report.cleared && lastWaveGone(engine)) {
            report.cleared = true;
            clearedAt = report.seconds;
        }
        // Once the wave is gone the coins still on the floor may be counted before the card stops
        // the fight; the player sweeps them meanwhile.
        if (report.cleared && (engine.time.timeScale == 0.0f || report.seconds - clearedAt > sweepSeconds)) break;
        // A revive needs 20 jems, so with fewer the death screen would stay up until the frame
        // cap.
        if (now.dead && (!stats || stats->jem < 20)) break;
    }
    // Takes the sweep back out: cleared at 120 and stopped at 128 reports 120.
    if (report.cleared) report.seconds = clearedAt;
    const auto* stats = engine.findFirst<arcwood::heroStats>();
    report.coins = stats && moneyAtStart ? stats->money - *moneyAtStart : 0;
    report.points = arcwood::point::pointcou + arcwood::killPoints::pending;
    report.frames = run.frame();
    report.finalState = platform::dumpState(engine);
    return report;
}

}  // namespace autoplay
