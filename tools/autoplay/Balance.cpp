/*
 * Measures how hard and how rewarding each arena is by playing it at several hero builds over the
 * same seeds. runBalance goes through the arenas in order, buys or picks a hero for each build,
 * has playSeeds fill a cell with run reports and collects the cells. The earned build carries
 * state from arena to arena: a running sum of coins, a count of hub visits and the previous
 * arena's earned cell, so the arenas' order changes its results. The finished result is then only
 * read, by the table, the gnuplot data and the JSON.
 */
#include "Balance.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>

#include "economy/buyWapen.hpp"
#include "economy/upgradeProgras.hpp"
#include "platform/content/Content.hpp"
#include "platform/run/Launch.hpp"

namespace autoplay {

namespace {

// runBalance makes each arena's cells in this order and writePlotData names its columns from it,
// so both follow a change made here.
constexpr BuildKind allBuilds[] = {BuildKind::NewGame, BuildKind::Earned, BuildKind::Half, BuildKind::Full};

// An empty list gives 0 rather than a division by zero, which the cell's means rely on when no run
// qualifies.
double mean(const std::vector<double>& v) {
    if (v.empty()) return 0.0;
    double sum = 0.0;
    for (double x : v) sum += x;
    return sum / static_cast<double>(v.size());
}

// The hub's prices: every weapon of the store, and the all-stats page's price at each visit.
struct HubPrices {
    std::int64_t weapons = 0;
    std::int32_t allStats = 0;
};

// Launches scene 0 and reads the prices from its live objects. A store or page that is not found
// leaves its price at 0, and for the all-stats price boughtWith takes 0 to mean that the page is
// not used.
HubPrices hubPrices(std::shared_ptr<platform::Content> content, const std::string& scratch) {
    platform::LaunchOptions options;
    options.scene = 0;
    options.dataDir = scratch;
    platform::Launch hub(std::move(content), options);
    HubPrices prices;
    if (const auto* store = hub.engine.findFirst<arcwood::buyWapen>()) {
        for (std::int32_t c : store->wCost) prices.weapons += c;
        for (std::int32_t c : store->swCost) prices.weapons += c;
    }
    if (const auto* page = hub.engine.findFirst<arcwood::upgradeProgras>()) prices.allStats = page->cost;
    return prices;
}

int total(const Purchases& p) { return p.health + p.strength + p.speed + p.mana; }

// Appends to the cell's runs without clearing them, so a caller that plays a cell again must empty
// it first. Every build meets the same seeds, for example 1 to 4 with a first seed of 1 and four
// seeds, so cells of one arena differ by their hero and not by their luck.
void playSeeds(BalanceCell& cell, const std::shared_ptr<platform::Content>& content, const BalanceOptions& options,
               std::ostream& progress) {
    for (int s = 0; s < options.seeds; ++s) {
        ArenaRunOptions run;
        run.scene = cell.arena;
        run.seed = options.firstSeed + static_cast<std::uint32_t>(s);
        // A new-game run gets no starting save, though its cell holds one for the reports.
        if (cell.build != BuildKind::NewGame) run.start = cell.hero.save;
        run.dataDir = options.scratch + "/run";
        run.content = content;
        run.maxSeconds = options.maxSeconds;
        ArenaReport report = playArena(run);
        // The reports stay in the result until the whole campaign is done, so the final state is
        // dropped before each is kept.
        report.finalState = nullptr;
        progress << report.toJson().dump() << " build=" << buildName(cell.build) << '\n' << std::flush;
        cell.runs.push_back(std::move(report));
    }
}

// Formats with a set number of decimals, so 12.34 with one decimal gives "12.3"; text beyond 31
// characters would be cut off.
std::string fixed(double v, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

}  // namespace

// The position of an entry in the build's scene list is its build index, while the number in its
// file name gives its place in the campaign. With arena-10 at index 5 and arena-02 at index 7, the
// result is 1, 7, 5.
std::vector<int> campaignArenas(const std::string& contentFolder) {
    const std::string file = contentFolder + "/build.json";
    const platform::Json build = platform::parseJson(platform::readContentFile(file), file);
    // Keyed by the parsed number, so the map's order is numeric and 10 comes after 9; of two
    // entries with one number the later stays.
    std::map<int, int> byNumber;
    const std::regex arena(R"(scenes/arena-(\d+)\.json)");
    const platform::Json& scenes = build.at("scenes");
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        std::smatch m;
        const std::string name = scenes[i].get<std::string>();
        if (std::regex_match(name, m, arena)) byNumber[std::stoi(m[1].str())] = static_cast<int>(i);
    }
    // Scene 1 leads whatever its name, and the loop below skips it so that it is not played twice.
    std::vector<int> arenas{1};
    for (const auto& [number, index] : byNumber)
        if (index != 1) arenas.push_back(index);
    return arenas;
}

std::string buildName(BuildKind kind) {
    switch (kind) {
        case BuildKind::NewGame: return "new game";
        case BuildKind::Earned: return "earned";
        case BuildKind::Half: return "half";
        case BuildKind::Full: return "full";
    }
    return "?";
}

double BalanceCell::clearRate() const {
    if (runs.empty()) return 0.0;
    const auto n = std::count_if(runs.begin(), runs.end(), [](const ArenaReport& r) { return r.cleared; });
    return static_cast<double>(n) / static_cast<double>(runs.size());
}

// Never above clearRate: of four runs with three cleared, one of them after a revive, clearRate
// gives 0.75 and this gives 0.5.
double BalanceCell::cleanClearRate() const {
    if (runs.empty()) return 0.0;
    const auto n =
        std::count_if(runs.begin(), runs.end(), [](const ArenaReport& r) { return r.cleared && r.revives == 0; });
    return static_cast<double>(n) / static_cast<double>(runs.size());
}

double BalanceCell::meanClearSeconds() const {
    std::vector<double> t;
    for (const ArenaReport& r : runs)
        if (r.cleared) t.push_back(r.seconds);
    return mean(t);
}

double BalanceCell::meanCoins() const {
    std::vector<double> c;
    for (const ArenaReport& r : runs) c.push_back(r.coins);
    return mean(c);
}

double BalanceCell::meanSeconds() const {
    std::vector<double> t;
    for (const ArenaReport& r : runs) t.push_back(r.seconds);
    return mean(t);
}

// Divides the summed coins by the summed time, so long runs weigh more than short ones. Runs of
// 100 coins in 50 s and 20 coins in 150 s give 120 / 200 * 3600 = 2160, where the mean of their
// separate rates would be 3840.
double BalanceCell::coinsPerHour() const {
    double coins = 0.0, seconds = 0.0;
    for (const ArenaReport& r : runs) {
        coins += r.coins;
        seconds += r.seconds;
    }
    return seconds > 0.0 ? coins / seconds * 3600.0 : 0.0;
}

BalanceResult runBalance(const BalanceOptions& options, std::ostream& progress) {
    auto content = platform::Content::load(options.contentDir);
    const std::vector<int> arenas = options.arenas.empty() ? campaignArenas(options.contentDir) : options.arenas;
    const std::string probeDir = options.scratch + "/probe";
    // Made before the hub and the hero builds are launched, as both use it as their data folder.
    std::filesystem::create_directories(probeDir);
    BalanceResult result;
    const HubPrices hub = hubPrices(content, probeDir);
    result.weaponsCost = hub.weapons;
    // Neither the coins nor the visits go down when a build is bought, because boughtWith starts
    // from the new game each time and spends the whole sum afresh.
    double earnedCoins = 0.0;
    int visits = 0;
    // Without runs until the first earned cell is done, so the first arena has nothing to replay
    // and keeps its first result.
    BalanceCell previous;
    for (int arena : arenas) {
        HeroBuilds builds(content, arena, probeDir);
        // Written again for each arena, so the result keeps the costs found on the last arena's
        // content.
        result.upgradesCost = builds.withPurchases(allUpgrades).spent;
        result.halfCost = builds.withPurchases(halfUpgrades).spent;
        for (BuildKind kind : allBuilds) {
            BalanceCell cell;
            cell.arena = arena;
            cell.build = kind;
            switch (kind) {
                case BuildKind::NewGame: cell.hero = HeroBuild{builds.newGame(), {}, 0}; break;
                case BuildKind::Earned:
                    // The cast drops the fraction of a coin that a mean over seeds can leave.
                    cell.hero = builds.boughtWith(static_cast<std::int64_t>(earnedCoins), visits, hub.allStats);
                    break;
                case BuildKind::Half: cell.hero = builds.withPurchases(halfUpgrades); break;
                case BuildKind::Full: cell.hero = builds.withPurchases(allUpgrades); break;
            }
            playSeeds(cell, content, options, progress);
            if (kind == BuildKind::Earned) {
                // Replays of the arena before pay for a build that clears this one in most seeds, its
                // revive paid with the new game's 20 jems or those of four adverts.
                while (cell.clearRate() <= 0.5 && previous.runs.size() > 0 && previous.meanCoins() > 0.0 &&
                       cell.replays < options.maxReplays) {
                    ++cell.replays;
                    // A replay is not played: it is counted at the mean time and coins of the
                    // previous arena's earned runs.
                    cell.replaySeconds += previous.meanSeconds();
                    earnedCoins += previous.meanCoins();
                    ++visits;
                    HeroBuild richer = builds.boughtWith(static_cast<std::int64_t>(earnedCoins), visits, hub.allStats);
                    // The seeds are played again once two more purchases are made, which keeps the run
                    // within minutes; the build found may hold one purchase more than it needed.
                    if (total(richer.bought) < total(cell.hero.bought) + 2) continue;
                    cell.hero = std::move(richer);
                    // playSeeds appends, so runs of the poorer hero left here would be mixed into
                    // the new clear rate.
                    cell.runs.clear();
                    playSeeds(cell, content, options, progress);
                }
                // The first pass pays only after the replays, since its coins cannot buy the build
                // that earned them.
                earnedCoins += cell.meanCoins();
                // Copied before the cell is moved into the result below, which would leave its
                // runs unusable here.
                previous = cell;
            }
            result.cells.push_back(std::move(cell));
        }
        // Counts the hub visit between this arena and the next, once per arena and not once per
        // build.
        ++visits;
    }
    return result;
}

void printBalanceTable(const BalanceResult& result, std::ostream& out) {
    out << "| Arena | Scene | Build | Bought (H/S/Sp/M) | Cleared | Without a revive | Clear time (s) | Health lost "
           "| Potions | Revives | Coins | Coins/hour | Hours to buy everything | Replays before |\n";
    out << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    const double everything = static_cast<double>(result.upgradesCost + result.weaponsCost);
    // The arena's number in the campaign is its place in the run; the scene is its build index.
    std::map<int, int> number;
    // The size is read before the insertion, so the first arena seen gets 1, the next 2, and the
    // later builds of an arena keep its number.
    for (const BalanceCell& c : result.cells)
        if (!number.count(c.arena)) number.emplace(c.arena, static_cast<int>(number.size()) + 1);
    for (const BalanceCell& c : result.cells) {
        double lost = 0.0, potions = 0.0, revives = 0.0;
        for (const ArenaReport& r : c.runs) {
            lost += r.healthLost;
            potions += r.potionsDrunk;
            revives += r.revives;
        }
        // At least 1, so a cell without runs prints zeros instead of dividing by zero.
        const double n = std::max<double>(1.0, static_cast<double>(c.runs.size()));
        const double rate = c.coinsPerHour();
        out << "| " << number.at(c.arena) << " | " << c.arena << " | " << buildName(c.build) << " | "
            << c.hero.bought.health << "/" << c.hero.bought.strength << "/" << c.hero.bought.speed << "/"
            << c.hero.bought.mana << " | " << fixed(c.clearRate() * 100.0, 0) << " % | "
            << fixed(c.cleanClearRate() * 100.0, 0) << " % | " << fixed(c.meanClearSeconds(), 1) << " | "
            << fixed(lost / n, 0) << " | " << fixed(potions / n, 1) << " | " << fixed(revives / n, 1) << " | "
            << fixed(c.meanCoins(), 0) << " | " << fixed(rate, 0) << " | "
            << (rate > 0.0 ? fixed(everything / rate, 1) : std::string("-")) << " | "
            << (c.build == BuildKind::Earned ? std::to_string(c.replays) : std::string("-")) << " |\n";
    }
    double fight = 0.0, replaySeconds = 0.0, coins = 0.0;
    int replays = 0, arenas = 0;
    std::int64_t lastSpent = 0;
    // Only earned cells count here, each with its mean over the seeds, so an arena adds one
    // typical fight however many seeds were played. The last spent value kept is that of the last
    // arena.
    for (const BalanceCell& c : result.cells)
        if (c.build == BuildKind::Earned) {
            fight += c.meanSeconds();
            replaySeconds += c.replaySeconds;
            replays += c.replays;
            ++arenas;
            coins += c.meanCoins();
            lastSpent = c.hero.spent;
        }
    // One visit for each first pass and each replay: 10 arenas and 5 replays make 15 visits, or 15
    // minutes at 60 s each.
    const double hub = hubSecondsPerVisit * static_cast<double>(arenas + replays);
    out << "\nThe campaign at the earned builds: " << fixed(fight / 60.0, 1) << " minutes of first passes, " << replays
        << " replays of earlier arenas (" << fixed(replaySeconds / 60.0, 1) << " minutes) and " << fixed(hub / 60.0, 0)
        << " minutes in the hub (" << fixed(hubSecondsPerVisit, 0)
        << " s a visit): " << fixed((fight + replaySeconds + hub) / 3600.0, 2) << " hours to finish; "
        << fixed(coins, 0) << " coins from first passes; the last arena's earned build cost " << lastSpent << " coins.";
    out << "\nEverything: " << result.upgradesCost << " coins of upgrades (every stat to its maxed display on its own "
        << "panel) and " << result.weaponsCost << " of weapons; half the upgrades cost " << result.halfCost
        << ". Coins an hour count the fights' time only.\n";
}

void writePlotData(const BalanceResult& result, std::ostream& out) {
    out << "position arena";
    for (BuildKind k : allBuilds) out << " \"" << buildName(k) << "\" \"" << buildName(k) << "\"";
    out << '\n';
    // The map sorts by build index, so the order list beside it keeps the arenas as they were
    // played. The pointers refer to the result's own cells, which must stay in place while the
    // rows are written.
    std::map<int, std::vector<const BalanceCell*>> byArena;
    std::vector<int> order;
    for (const BalanceCell& c : result.cells) {
        if (!byArena.count(c.arena)) order.push_back(c.arena);
        byArena[c.arena].push_back(&c);
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        out << i + 1 << ' ' << order[i];
        for (const BalanceCell* c : byArena[order[i]])
            // gnuplot leaves out a time of no cleared run.
            out << ' ' << fixed(c->cleanClearRate() * 100.0, 1) << ' '
                << (c->clearRate() > 0.0 ? fixed(c->meanClearSeconds(), 2) : std::string("NaN"));
        out << '\n';
    }
}

// The bought counts stand in the order health, strength, speed, mana, like the table's column.
platform::Json toJson(const BalanceResult& result) {
    platform::Json cells = platform::Json::array();
    for (const BalanceCell& c : result.cells) {
        platform::Json runs = platform::Json::array();
        for (const ArenaReport& r : c.runs) runs.push_back(r.toJson());
        cells.push_back(
            {{"arena", c.arena},
             {"build", buildName(c.build)},
             {"bought", {c.hero.bought.health, c.hero.bought.strength, c.hero.bought.speed, c.hero.bought.mana}},
             {"spent", c.hero.spent},
             {"runs", std::move(runs)}});
    }
    return {{"upgradesCost", result.upgradesCost},
            {"halfCost", result.halfCost},
            {"weaponsCost", result.weaponsCost},
            {"cells", std::move(cells)}};
}

}  // namespace autoplay
