#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "ArenaRun.hpp"
#include "HeroBuild.hpp"

namespace autoplay {

/// The campaign's arenas in order, as build indices: scene 1, then the build's
/// "scenes/arena-NN.json" entries by NN.
std::vector<int> campaignArenas(const std::string& contentFolder);

/// The hero builds every arena is played at.
enum class BuildKind { NewGame, Earned, Half, Full };
std::string buildName(BuildKind kind);

struct BalanceOptions {
    std::string contentDir;
    /// Scratch folder for the runs' data folders.
    std::string scratch;
    int seeds = 4;
    std::uint32_t firstSeed = 1;
    double maxSeconds = 300.0;
    /// The replays of the arena before that the earned build may take before it is left uncleared.
    int maxReplays = 200;
    /// Empty: the whole campaign.
    std::vector<int> arenas;
};

/// The runs of one arena at one build.
struct BalanceCell {
    int arena = 0;
    BuildKind build = BuildKind::NewGame;
    HeroBuild hero;
    std::vector<ArenaReport> runs;
    /// Earned build: the replays of the arena before it that paid for the build that clears it in most
    /// seeds, and their fighting time.
    int replays = 0;
    double replaySeconds = 0.0;

    double clearRate() const;
    /// The share of runs cleared without falling once.
    double cleanClearRate() const;
    /// Mean clear time of the cleared runs; 0 when none cleared.
    double meanClearSeconds() const;
    double meanCoins() const;
    /// Mean time of all runs, cleared or not.
    double meanSeconds() const;
    /// Coins per hour of fighting over all runs.
    double coinsPerHour() const;
};

/// The seconds a player spends in the hub at each visit, buying upgrades and starting the next fight.
constexpr double hubSecondsPerVisit = 60.0;

struct BalanceResult {
    std::vector<BalanceCell> cells;
    /// Coins that every upgrade to its maxed display costs, and every weapon of the store.
    std::int64_t upgradesCost = 0;
    std::int64_t weaponsCost = 0;
    /// Coins that half the upgrades cost.
    std::int64_t halfCost = 0;
};

/// Plays every arena at every build over the seeds. The earned build of an arena is bought with
/// the mean coins the earned builds took from the arenas before it, with one hub visit (one fresh
/// all-stats price) after each of them; while it clears the arena in half the seeds or fewer, the
/// player replays the arena before (its earned mean coins and time, one more hub visit each) and
/// buys again.
BalanceResult runBalance(const BalanceOptions& options, std::ostream& progress);

/// The table: clear rate and time per arena and build, coins an hour and the hours to buy everything.
void printBalanceTable(const BalanceResult& result, std::ostream& out);
/// One line per arena: its place and build index, then per build the share of runs cleared without
/// a revive and the mean clear time (gnuplot's data).
void writePlotData(const BalanceResult& result, std::ostream& out);

platform::Json toJson(const BalanceResult& result);

}  // namespace autoplay
