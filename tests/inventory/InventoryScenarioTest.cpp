// The inventory's scenario script, run by the headless simulator over the game's hub: every
// operation driven, and the dumps show the slot tables and the record after each step.
#include <gtest/gtest.h>

#include "TempFolder.hpp"
#include "platform/run/Simulator.hpp"

namespace {

const platform::Json& component(const platform::Json& snapshot, const std::string& path, const std::string& type) {
    for (const auto& o : snapshot["objects"])
        if (o["path"] == path)
            for (const auto& c : o["components"])
                if (c["type"] == type) return c["fields"];
    throw std::runtime_error("no " + type + " at " + path);
}

}  // namespace

TEST(InventoryScenario, TheScriptDrivesEveryOperationAndTheDumpsShowTheTables) {
    const TempFolder data{"arcwood-inventory-scenario"};
    platform::SimulatorOptions options;
    options.scene = 0;
    options.frames = 17;
    options.dataDir = data.string();
    options.scriptFile = platform::defaultContentFolder() + "/scripts/inventory.json";
    const platform::Json out = platform::runHeadless(options);
    EXPECT_TRUE(out["log"].empty()) << out["log"].dump(2);
    const platform::Json& snaps = out["snapshots"];
    ASSERT_EQ(snaps.size(), 5u);
    struct Expected {
        int money, strangth, health;
        std::vector<bool> bag;
    };
    const Expected expected[] = {
        {50,
         10,
         100,
         {true, true, true, false, false, false, false, false, false}},  // ring and vest bought, mail refused
        {50,
         13,
         120,
         {true, true, true, false, false, false, false, false, false}},  // both worn; the bag frees next frame
        {50,
         10,
         100,
         {true, true, false, false, false, false, false, false, false}},  // ring back in the bag, vest gone
        {50, 10, 100, {true, true, false, false, false, false, false, false, false}},  // the ring dropped
        {-1150, 15, 90, {true, false, false, false, false, false, false, false, false}}};
    for (std::size_t i = 0; i < snaps.size(); ++i) {
        const platform::Json& record = component(snaps[i], "/Stats", "heroStats");
        const platform::Json& tables = component(snaps[i], "/Inventory", "Inventory1");
        EXPECT_EQ(record["money"], expected[i].money) << i;
        EXPECT_EQ(record["strangth"], expected[i].strangth) << i;
        EXPECT_EQ(record["health"], expected[i].health) << i;
        EXPECT_EQ(tables["isFull"].get<std::vector<bool>>(), expected[i].bag) << i;
        EXPECT_EQ(tables["slatsEquipt"].size(), 3u);
    }
}
