// The bag and the worn items outlive scene loads and restarts through the progress file, with the
// record's bonuses counted once; a damaged or edited file cannot break the inventory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "InventoryStage.hpp"
#include "platform/services/ProgressStore.hpp"

using inventory_testing::InventoryStage;
using inventory_testing::Names;

namespace fs = std::filesystem;

namespace {

// Replaces whatever progress.json held. The stream is a temporary that closes at the end of the
// statement, so the text is fully on disk before an engine reads it.
void writeProgress(const std::string& folder, const std::string& text) {
    std::ofstream(folder + "/progress.json") << text;
}

}  // namespace

// The ring goes to bag slot 1 and the vest to slot 2; clicking the ring in the bag moves it to
// Worn1 and frees slot 1. Strength must read 15 after the load, the base 10 plus the ring's 5: 20
// would mean the bonus was added again, 10 that it was lost.
TEST(Inventory1, BoughtAndWornItemsAreInTheirSlotsAfterASceneLoadWithTheBonusOnce) {
    InventoryStage s(1000);
    s.click("/Shop/Ring");
    s.click("/Shop/Vest");
    s.click("/Bag/Slot1/ringBag");
    s.step();
    s.stage.engine.loadSceneNow(0);
    s.step();
    EXPECT_EQ(s.in("/Bag/Worn1"), Names{"ringWorn"});
    EXPECT_EQ(s.in("/Bag/Slot1"), Names{});
    // The vest stays in slot 2 although slot 1 is free: a restore keeps positions and does not
    // close gaps.
    EXPECT_EQ(s.in("/Bag/Slot2"), Names{"vestBag"});
    EXPECT_EQ(s.record().strangth, 15);
    EXPECT_EQ(s.record().money, 600);
    // Taking the restored ring off takes its bonus back exactly once.
    s.click("/Bag/Worn1/ringWorn");
    EXPECT_EQ(s.record().strangth, 10);
    EXPECT_EQ(s.in("/Bag/Slot1"), Names{"ringBag"});
}

// Two engines share one data folder to stand for two runs of the game. The vest is worn from slot
// 1 before the ring is bought, so the ring takes that freed slot.
TEST(Inventory1, ARestartFindsTheBagAsItWasLeft) {
    InventoryStage first(1000);
    first.click("/Shop/Vest");
    first.click("/Bag/Slot1/vestBag");
    first.step();
    first.click("/Shop/Ring");
    const std::string folder = first.stage.engine.dataFolder;
    {
        InventoryStage second(0);
        second.stage.engine.dataFolder = folder;
        // The constructor has already loaded the scene with another folder, so a second load is
        // needed to restore from the first engine's progress.
        second.stage.engine.loadSceneNow(0);
        second.step();
        EXPECT_EQ(second.in("/Bag/Worn2"), Names{"vestWorn"});
        EXPECT_EQ(second.in("/Bag/Slot1"), Names{"ringBag"});
        EXPECT_EQ(second.in("/Bag/Slot2"), Names{});
        EXPECT_EQ(second.record().health, 120);
        // Restored slots count as occupied: the next purchase takes the first really free one.
        second.record().money = 100;
        second.click("/Shop/Ring");
        EXPECT_EQ(second.in("/Bag/Slot2"), Names{"ringBag"});
        EXPECT_EQ(second.record().money, 0);
    }
}

TEST(Inventory1, ADamagedProgressFileIsKeptAsideAndTheBagStartsEmpty) {
    InventoryStage s(1000);
    const std::string folder = s.stage.engine.dataFolder;
    s.stage.engine.clearScene();
    // The text breaks off with the bag array and both objects still open. Its one item stands at
    // index 1, so an empty Slot1 afterwards shows that nothing was salvaged from the readable
    // part.
    writeProgress(folder, R"({"inventory": {"bag": [[], ["ringBag"])");
    // A new engine reads the file afresh.
    InventoryStage again(1000);
    again.stage.engine.dataFolder = folder;
    again.stage.engine.loadSceneNow(0);
    again.step();
    EXPECT_EQ(again.in("/Bag/Slot1"), Names{});
    int kept = 0;
    // A match at position 0 means the name starts with the prefix, and each match adds one.
    // Exactly one file must be set aside.
    for (const auto& e : fs::directory_iterator(folder))
        kept += e.path().filename().string().rfind("progress.json.unreadable-", 0) == 0;
    EXPECT_EQ(kept, 1);
    again.click("/Shop/Ring");
    again.stage.engine.loadSceneNow(0);
    again.step();
    EXPECT_EQ(again.in("/Bag/Slot1"), Names{"ringBag"}) << "the file is written again after the next change";
}

TEST(Inventory1, AnEditedFileCanOnlyBringBackItems) {
    // Here notAnItem is a template that exists but has no addToPlayer component, unlike
    // noSuchTemplate, which is not defined at all.
    InventoryStage s(0, 2, "", R"("notAnItem": {"components": {"TextLabel": {"text": "boo"}}})");
    std::string many = R"("ringBag")";
    for (int i = 0; i < 40; ++i) many += R"(, "ringBag")";
    // The section is valid JSON put straight into the store, so only its contents are wrong. The
    // outer index is the slot number: the vest is for slot 0, the three bad entries for slot 1,
    // and 41 rings for slot 2.
    s.stage.engine.progress().setSection(
        "inventory", nlohmann::json::parse(R"({"bag": [["vestBag"], ["notAnItem", 5, "noSuchTemplate"], [)" + many +
                                           R"(]], "equipment": "junk"})"));
    s.stage.engine.loadSceneNow(0);
    s.step();
    EXPECT_EQ(s.in("/Bag/Slot0"), Names{"vestBag"}) << "slot tables are restored as saved";
    EXPECT_EQ(s.in("/Bag/Slot1"), Names{});
    EXPECT_EQ(s.in("/Bag/Slot2").size(), 8u) << "at most eight items come back into one slot";
    EXPECT_EQ(s.in("/Bag/Worn1"), Names{});
    int errors = 0;
    for (const auto& line : s.stage.engine.log.lines()) errors += line.level == platform::Log::Level::Error;
    // The count is exact, so one Error line more or fewer during the restore fails the test.
    EXPECT_EQ(errors, 3);
}

TEST(Inventory1, AnOccupancyListShorterThanTheSlotsEndsAPurchaseAtTheMissingIndex) {
    InventoryStage s(1000, 2);
    s.click("/Shop/Ring");
    // Entries 0 and 1 remain and the ring already fills slot 1, so the search for a free slot runs
    // on to index 2, which the list no longer has. Nothing is charged: the money stays at 900,
    // which is 1000 less the ring's 100.
    s.tables().isFull.items().resize(2);
    s.click("/Shop/Vest");
    EXPECT_EQ(s.record().money, 900);
    EXPECT_EQ(s.in("/Bag/Slot2"), Names{});
    ASSERT_FALSE(s.stage.engine.log.lines().empty());
    EXPECT_NE(s.stage.engine.log.lines().back().text.find("outside a list of 2"), std::string::npos)
        << s.stage.engine.log.lines().back().text;
}

TEST(Inventory1, EquipmentTablesShorterThanThreeAreAContentError) {
    std::string scene = inventory_testing::inventoryScene(0);
    const std::string full = R"("isFulls": [true, false, false])";
    // If the scene text no longer contains this exact string, find gives npos and replace throws
    // out_of_range, so the test fails instead of quietly loading an unchanged scene.
    scene.replace(scene.find(full), full.size(), R"("isFulls": [true, false])");
    try {
        platform::Stage s(platform::Content::fromText({scene}, inventory_testing::itemForms), 0);
        FAIL() << "loaded";
    } catch (const platform::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("/Inventory: Inventory1.isFulls: needs at least 3 entries"),
                  std::string::npos)
            << e.what();
    }
}

TEST(Inventory1, ItemFormsOfTheScenesOwnComeBackAfterASceneLoadWithTheirBonus) {
    // A gem whose two forms only this scene defines, sold beside the shared ring.
    std::string scene = inventory_testing::inventoryScene(1000, 2, R"(,
      {"name": "GemShop", "components": {"Button": {"onClick": [{"object": "/GemShop", "behaviour": "addToPlayer", "operation": "type0"}]},
                                         "addToPlayer": {"itemButton": "gemBag", "cost": 50}}})");
    const std::string start = R"({"settings": {"gravity": [0, 0]},)";
    // The templates are spliced in right after the settings, so they belong to this scene and not
    // to the shared item forms. Each form names the other as its itemButton, and both carry the
    // same itemUP, so wearing and taking off cancel out.
    scene.replace(scene.find(start), start.size(), start + R"( "templates": {
      "gemBag": {"components": {"Button": {"onClick": [{"object": "~", "behaviour": "addToPlayer", "operation": "type1"}]},
                                "addToPlayer": {"itemButton": "gemWorn", "itemUP": 7}}},
      "gemWorn": {"components": {"Button": {"onClick": [{"object": "~", "behaviour": "addToPlayer", "operation": "retern"}]},
                                 "addToPlayer": {"itemButton": "gemBag", "itemUP": 7}}}},)");
    platform::Stage stage(platform::Content::fromText({scene}, inventory_testing::itemForms), 0);
    stage.step();
    const auto in = [&](const std::string& slot) {
        Names names;
        for (platform::SlotId id : stage.object(slot).childIds())
            if (const platform::Object* o = stage.engine.resolveObject(id)) names.push_back(o->name);
        return names;
    };
    const auto click = [&](const std::string& path) {
        stage.get<platform::Button>(path).click();
        stage.step();
    };
    click("/GemShop");
    click("/GemShop");
    click("/Bag/Slot1/gemBag");
    stage.step();
    stage.engine.loadSceneNow(0);
    stage.step();
    EXPECT_EQ(in("/Bag/Worn1"), Names{"gemWorn"});
    EXPECT_EQ(in("/Bag/Slot2"), Names{"gemBag"});
    // Taken after the scene load, with no further load below, so the same reference also shows the
    // strength falling from 17 to 10 when the gem comes off.
    const auto& record = stage.get<arcwood::heroStats>("/Stats");
    EXPECT_EQ(record.strangth, 17) << "the worn gem's bonus matches the gem in the slot";
    for (const auto& line : stage.engine.log.lines()) EXPECT_NE(line.level, platform::Log::Level::Error) << line.text;
    click("/Bag/Worn1/gemWorn");
    EXPECT_EQ(record.strangth, 10);
}
