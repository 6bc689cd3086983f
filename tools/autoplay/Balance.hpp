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
    /// Empty: the whole campaign.
    std::vector<int> arenas;
};

/// The runs of one arena at one build.
struct BalanceCell {
    int arena = 0;
    BuildKind build = BuildKind::NewGame;
    HeroBuild hero;
    std::vector<ArenaReport> runs;

    double clearRate() const;
    /// The share of runs cleared without falling once.
    double cleanClearRate() const;
    /// Mean clear time of the cleared runs; 0 when none cleared.
    double meanClearSeconds() const;
    double meanCoins() const;
    /// Coins per hour of fighting over all runs.
    double coinsPerHour() const;
};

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
/// all-stats price) after each of them.
BalanceResult runBalance(const BalanceOptions& options, std::ostream& progress);

/// The table: clear rate and time per arena and build, coins an hour and the hours to buy everything.
void printBalanceTable(const BalanceResult& result, std::ostream& out);
/// One line per arena: its place and build index, then per build the share of runs cleared without
/// a revive and the mean clear time (gnuplot's data).
void writePlotData(const BalanceResult& result, std::ostream& out);

platform::Json toJson(const BalanceResult& result);

}  // namespace autoplay
