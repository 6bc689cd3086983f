// The balance run: the campaign's arenas in order, a table that repeats for its seeds, and the
// last arena out of reach of half the upgrades.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TempFolder.hpp"
#include "autoplay/Balance.hpp"
#include "platform/content/Content.hpp"
#include "platform/run/Simulator.hpp"

// Checks the campaign order on a hand-written build list, then plays real arenas from the default
// content folder with fixed seeds. The table and replay tests go through runBalance, which takes
// its seeds, time cap and arenas from the options. The last-arena test builds saves with
// HeroBuilds and hands them to playArena itself. Each test writes into its own TempFolder.
TEST(Balance, TheCampaignIsSceneOneThenTheArenaScenesByTheirNumber) {
    const TempFolder folder{"arcwood-balance"};
    std::ofstream(folder / "build.json") << R"({"scenes": ["scenes/hub.json", "scenes/level.json",
        "scenes/arena-03.json", "scenes/story.json", "scenes/arena-02.json", "scenes/arena-10.json"]})";
    // The result holds positions in the build list, counted from 0: level.json is 1, then arena-02
    // at 4, arena-03 at 2 and arena-10 at 5. The hub at 0 and the story at 3 are left out.
    EXPECT_EQ(autoplay::campaignArenas(folder.path().string()), (std::vector<int>{1, 4, 2, 5}));
}

TEST(Balance, TheTableRepeatsForItsSeeds) {
    const TempFolder folder{"arcwood-balance"};
    autoplay::BalanceOptions options;
    options.contentDir = platform::defaultContentFolder();
    options.scratch = folder.path().string();
    options.seeds = 1;
    options.maxSeconds = 30.0;
    options.arenas = {1};
    std::ostringstream progress, first, second;
    autoplay::printBalanceTable(autoplay::runBalance(options, progress), first);
    // Both runs get the same scratch folder, so whatever the first leaves there must not change
    // the second table.
    autoplay::printBalanceTable(autoplay::runBalance(options, progress), second);
    EXPECT_EQ(first.str(), second.str());
    EXPECT_NE(first.str().find("| 1 | 1 | full | 14/14/17/14 | 100 % |"), std::string::npos) << first.str();
}

TEST(Balance, HalfTheUpgradesDoNotClearTheLastArena) {
    const TempFolder folder{"arcwood-balance"};
    const std::string content = platform::defaultContentFolder();
    const int last = autoplay::campaignArenas(content).back();
    ASSERT_GT(last, 1) << "the campaign has more than the first arena";
    autoplay::ArenaRunOptions run;
    run.content = platform::Content::load(content);
    autoplay::HeroBuilds builds(run.content, last, (folder / "probe").string());
    run.scene = last;
    run.seed = 3;
    run.dataDir = (folder / "run").string();
    run.maxSeconds = 600.0;
    run.start = builds.withPurchases(autoplay::halfUpgrades).save;
    const autoplay::ArenaReport half = autoplay::playArena(run);
    EXPECT_FALSE(half.cleared) << half.toJson().dump();
    // Only the starting save changes between the two runs. Scene, seed and time cap stay, so the
    // outcomes can be compared.
    run.start = builds.withPurchases(autoplay::allUpgrades).save;
    const autoplay::ArenaReport full = autoplay::playArena(run);
    EXPECT_TRUE(full.cleared) << full.toJson().dump();
}

TEST(Balance, AnEarnedBuildThatFailsIsPaidForByReplaysOfTheArenaBefore) {
    const TempFolder folder{"arcwood-balance"};
    autoplay::BalanceOptions options;
    options.contentDir = platform::defaultContentFolder();
    options.scratch = folder.path().string();
    options.seeds = 1;
    options.maxSeconds = 45.0;
    // Arena 4, which a new game's hero fails in the first seed, after arena 1.
    options.arenas = {1, 9};
    std::ostringstream progress;
    const autoplay::BalanceResult result = autoplay::runBalance(options, progress);
    const autoplay::BalanceCell* first = nullptr;
    const autoplay::BalanceCell* second = nullptr;
    // The pointers refer into result.cells, so result has to outlive them. The conditional picks
    // which pointer is assigned: arena 1 sets first, any other arena sets second.
    for (const autoplay::BalanceCell& c : result.cells)
        if (c.build == autoplay::BuildKind::Earned) (c.arena == 1 ? first : second) = &c;
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->replays, 0);
    EXPECT_GT(second->replays, 0);
    EXPECT_GT(second->clearRate(), 0.5);
    // Replays are charged at the earlier arena's mean time: 3 replays at a mean of 20 seconds
    // would count as 60.
    EXPECT_DOUBLE_EQ(second->replaySeconds, second->replays * first->meanSeconds());
    EXPECT_GT(second->hero.spent, 0);
}
