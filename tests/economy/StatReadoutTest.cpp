// Each row of the hub's upgrade panel names its stat with the hero's current value, and a
// purchase shows in it on the frame of the press.
#include <gtest/gtest.h>

#include "economy/statReadout.hpp"
#include "hero/heroStats.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "platform/core/Errors.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace {

const std::string upgrades = "/Canvas/UpgradePanel";

// One row of a table test. before and after are the whole label text, which lets the same type
// serve the Name line and, in the last test, the Gain line.
struct Row {
    const char* path;  ///< the row under the panel
    const char* buy;   ///< its purchase button under the row
    const char* before;
    const char* after;
};

// A hub with the upgrade panel open and 100000 coins, enough for the one purchase that a row test
// makes on either page.
struct Hub : HubPlay {
    Hub() {
        click("/Canvas/StartCard");
        stage.get<arcwood::heroStats>("/Stats").money = 100000;
        click("/Canvas/Upgrades");
    }
    std::string text(const std::string& row) const {
        return stage.get<platform::TextLabel>(upgrades + row + "/Name").text;
    }
};

}  // namespace

TEST(StatReadout, EachStatRowShowsTheValueAndAPurchaseRaisesIt) {
    // A new game: health 100, mana 50, speed 2, strength 10; the gains of this page.
    const Row rows[] = {{"/EachStat/Health", "/Tier1/Buy", "Health 100", "Health 125"},
                        {"/EachStat/Mana", "/Tier1/Buy", "Mana 50", "Mana 60"},
                        {"/EachStat/Speed", "/Tier1/Buy", "Speed 2", "Speed 102"},
                        {"/EachStat/Strength", "/Tier1/Buy", "Strength 10", "Strength 35"}};
    // A new hub for each row, so every row is bought from the starting values and the other
    // purchases do not mix in.
    for (const Row& row : rows) {
        Hub g;
        EXPECT_EQ(g.text(row.path), row.before) << row.path;
        g.click(upgrades + row.path + row.buy);
        EXPECT_EQ(g.text(row.path), row.after) << row.path;
        // The other page reads the same record once it shows.
        g.click(upgrades + "/AllTab");
        // Swaps the page prefix: dropping the nine characters of /EachStat from /EachStat/Mana
        // leaves /Mana, which gives /AllStats/Mana on the other page.
        const std::string other = "/AllStats" + std::string(row.path).substr(std::string("/EachStat").size());
        EXPECT_EQ(g.text(other), row.after) << other;
    }
}

TEST(StatReadout, TheAllStatsRowsFollowTheSharedPricePurchases) {
    // Speed is the stat whose gain differs between the pages: 5 here against 100 on the per-stat
    // page, so 2 becomes 7 and not 102.
    const Row rows[] = {{"/AllStats/Health", "/Buy", "Health 100", "Health 125"},
                        {"/AllStats/Mana", "/Buy", "Mana 50", "Mana 60"},
                        {"/AllStats/Speed", "/Buy", "Speed 2", "Speed 7"},
                        {"/AllStats/Strength", "/Buy", "Strength 10", "Strength 35"}};
    for (const Row& row : rows) {
        Hub g;
        g.click(upgrades + "/AllTab");
        EXPECT_EQ(g.text(row.path), row.before) << row.path;
        g.click(upgrades + row.path + row.buy);
        EXPECT_EQ(g.text(row.path), row.after) << row.path;
    }
}

TEST(StatReadout, ARefusedPurchaseLeavesTheValue) {
    Hub g;
    g.stage.get<arcwood::heroStats>("/Stats").money = 0;
    g.stage.step();
    g.click(upgrades + "/EachStat/Health/Tier1/Buy");
    EXPECT_EQ(g.text("/EachStat/Health"), "Health 100");
    // A value set from elsewhere (a saved game, the inventory) shows on the next frame.
    g.stage.get<arcwood::heroStats>("/Stats").health = 240;
    // The label is refreshed by the readout's tick, so a value written straight into the record
    // needs a frame before it can be read here.
    g.stage.step();
    EXPECT_EQ(g.text("/EachStat/Health"), "Health 240");
}

TEST(StatReadout, AnUnknownStatNameIsAContentErrorNamingTheField) {
    const std::string scene = R"({"objects": [{"name": "Stats", "components": {"heroStats": {}}},
      {"name": "Row", "components": {"TextLabel": {}, "statReadout": {"hs": "/Stats", "caption": "Luck", "stat": "luck"}}}]})";
    try {
        // The name is checked while the scene loads, so constructing the stage has to throw; FAIL
        // is reached only when it does not.
        platform::Stage s(scene);
        FAIL() << "loaded";
    } catch (const platform::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("statReadout.stat"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("\"luck\""), std::string::npos) << e.what();
    }
}

TEST(StatReadout, AReadoutWithoutItsRecordFailsOnlyItsOwnTick) {
    platform::Stage s(R"({"objects": [{"name": "Row", "components": {"TextLabel": {"text": "Mana"},
      "statReadout": {"caption": "Mana", "stat": "mana"}}}]})");
    // Three ticks without hs must not throw out of step or touch the label; the missing record
    // shows only as lines in the log.
    s.step(3);
    EXPECT_EQ(s.get<platform::TextLabel>("/Row").text, "Mana");
    EXPECT_FALSE(s.engine.log.lines().empty());
}

TEST(StatReadout, EachRowSaysInWordsWhatTheNextPurchaseAdds) {
    const Row rows[] = {
        {"/EachStat/Health", "/Tier1/Buy", "Next buy: +25 max health, 100 to 125",
         "Next buy: +25 max health, 125 to 150"},
        {"/EachStat/Speed", "/Tier1/Buy", "Next buy: +100 speed, 2 to 102", "Next buy: +100 speed, 102 to 202"},
        {"/AllStats/Speed", "/Buy", "Next buy: +5 speed, 2 to 7", "Next buy: +5 speed, 7 to 12"},
        {"/AllStats/Strength", "/Buy", "Next buy: +25 strength, 10 to 35", "Next buy: +25 strength, 35 to 60"}};
    for (const Row& row : rows) {
        Hub g;
        // rfind with position 0 is a starts-with test. The panel opens on the per-stat page, so
        // the shared-price rows need their tab pressed first.
        if (std::string(row.path).rfind("/AllStats", 0) == 0) g.click(upgrades + "/AllTab");
        auto gain = [&] { return g.stage.get<platform::TextLabel>(upgrades + row.path + "/Gain").text; };
        EXPECT_EQ(gain(), row.before) << row.path;
        g.click(upgrades + row.path + row.buy);
        // The line moves on with the stat: health 125 after the purchase makes the next offer 125
        // to 150.
        EXPECT_EQ(gain(), row.after) << row.path;
    }
}
