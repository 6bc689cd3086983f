// arcwood-autoplay: plays arenas headless with the autoplayer and reports how each run went, or
// plays the whole campaign at several hero builds and prints the balance table.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "AutoplayOptions.hpp"
#include "Balance.hpp"
#include "platform/content/Content.hpp"
#include "platform/core/Errors.hpp"
#include "platform/run/Simulator.hpp"

namespace {

const char* const usage =
    "usage: arcwood-autoplay [options]            plays arenas, one JSON report a line\n"
    "       arcwood-autoplay --balance [options]  plays the campaign at every build, prints the table\n"
    "  --arena N         build index of an arena to play (repeatable; default: the whole campaign)\n"
    "  --build B         new, half or full (default new; --balance plays new, earned, half and full)\n"
    "  --seeds K         seeds per arena and build (default 4)\n"
    "  --seed X          the first seed (default 1)\n"
    "  --max-seconds S   longest fight in game seconds (default 300)\n"
    "  --content DIR     content folder (default: ARCWOOD_CONTENT or the source tree's)\n"
    "  --scratch DIR     folder for the runs' data folders (default: a folder in the temporary folder)\n"
    "  --moves FILE      writes the first run's moves as a script for arcwood --headless --script\n"
    "  --stats FILE      writes every run's report (and with --balance the table's numbers) as JSON\n"
    "  --plot FILE       with --balance: writes the clear rates and times as gnuplot data\n"
    "  --help\n";

using Options = autoplay::AutoplayOptions;

// Closes the stream before testing it, because buffered text may reach the disk only then and a
// full disk would otherwise go unnoticed. A failed open is caught by the same test.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    out.close();
    if (!out) throw platform::ContentError(path + ": cannot write");
}

// Prints each report as its run ends but writes the files only after the last one, so an exception
// midway leaves the finished lines on the output and no stats or moves file.
int playArenas(const Options& o) {
    auto content = platform::Content::load(o.run.contentDir);
    const std::vector<int> arenas = o.run.arenas.empty() ? autoplay::campaignArenas(o.run.contentDir) : o.run.arenas;
    std::filesystem::create_directories(o.run.scratch + "/probe");
    platform::Json reports = platform::Json::array();
    platform::Json moves = platform::Json::array();
    for (int arena : arenas) {
        autoplay::HeroBuilds builds(content, arena, o.run.scratch + "/probe");
        // Stays empty for any build other than half or full, and the runs then start without a
        // save of their own. The save is made once per arena, as it builds on that arena's
        // new-game record.
        std::optional<arcwood::HeroData> start;
        if (o.build == "half") start = builds.withPurchases(autoplay::halfUpgrades).save;
        if (o.build == "full") start = builds.withPurchases(autoplay::allUpgrades).save;
        for (int s = 0; s < o.run.seeds; ++s) {
            autoplay::ArenaRunOptions run;
            run.scene = arena;
            run.seed = o.run.firstSeed + static_cast<std::uint32_t>(s);
            run.start = start;
            run.dataDir = o.run.scratch + "/run";
            run.content = content;
            run.maxSeconds = o.run.maxSeconds;
            // The reports are empty only before the first run ends, so just that run, the first
            // arena at the first seed, records its moves.
            if (!o.moves.empty() && reports.empty()) run.moves = &moves;
            const autoplay::ArenaReport report = autoplay::playArena(run);
            std::cout << report.toJson().dump() << '\n' << std::flush;
            reports.push_back(report.toJson());
        }
    }
    if (!o.moves.empty()) writeFile(o.moves, moves.dump() + "\n");
    if (!o.stats.empty()) writeFile(o.stats, reports.dump(2) + "\n");
    return 0;
}

int balance(const Options& o) {
    // Progress goes to the error stream, which keeps the table alone on standard output when that
    // is redirected.
    const autoplay::BalanceResult result = autoplay::runBalance(o.run, std::cerr);
    autoplay::printBalanceTable(result, std::cout);
    if (!o.stats.empty()) writeFile(o.stats, autoplay::toJson(result).dump(2) + "\n");
    if (!o.plot.empty()) {
        // Opened only once the campaign is played and the table printed, so a path that cannot be
        // written still leaves the table.
        std::ofstream out(o.plot);
        autoplay::writePlotData(result, out);
        out.close();
        if (!out) throw platform::ContentError(o.plot + ": cannot write");
    }
    return 0;
}

}  // namespace

// Returns 0 on success and 2 for an exception, and reading the options inside the try gives their
// errors the same message and code.
int main(int argc, char** argv) {
    try {
        const Options o = autoplay::readAutoplayOptions(
            std::vector<std::string>(argv + 1, argv + argc), platform::defaultContentFolder(),
            (std::filesystem::temp_directory_path() / "arcwood-autoplay").string());
        // The comparison is the exit code: 0 when the usage text was written, 1 when fputs reports
        // a failure with a negative value.
        if (o.help) return std::fputs(usage, stdout) < 0;
        return o.balance ? balance(o) : playArenas(o);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "arcwood-autoplay: %s\n", e.what());
        return 2;
    }
}
