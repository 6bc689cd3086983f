// The game's own inventory content: consistent slot tables in the hub and the level, shop
// buttons that charge their card's price, pictures for every item, and an item found in the
// arena that is in the hub's bag and can be worn and taken off by touch.
#include <gtest/gtest.h>

#include <string>

#include "hero/heroStats.hpp"
#include "inventory/Inventory1.hpp"
#include "inventory/Item1.hpp"
#include "inventory/slots.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/content/Content.hpp"
#include "platform/widgets/Image.hpp"
#include "platform/content/Record.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/services/ProgressStore.hpp"
#include "platform/frontend/Sprites.hpp"

namespace {

// Loads the game's real content folder on each call, so a content edit can fail these tests
// without any code change.
std::shared_ptr<platform::Content> gameContent() { return platform::Content::load(platform::defaultContentFolder()); }

// Gives the names of the slot's children in child order. Every child id must still resolve,
// because the result is used without a null check.
std::vector<std::string> itemsIn(const platform::Stage& s, const std::string& slot) {
    std::vector<std::string> names;
    for (platform::SlotId id : s.object(slot).childIds()) names.push_back(s.engine.resolveObject(id)->name);
    return names;
}

}  // namespace

TEST(InventoryContent, BothScenesHoldConsistentSlotTablesWithHiddenReservedSlots) {
    for (int scene : {0, 1}) {
        platform::Stage s(gameContent(), scene);
        s.step();
        const auto& tables = s.get<arcwood::Inventory1>("/Inventory");
        // The sizes are asserted, not just expected, because the lines below index into both lists
        // and a short one must end the test first.
        ASSERT_GE(tables.slats.size(), 9) << "eight bag slots besides the reserved one";
        ASSERT_EQ(tables.slatsEquipt.size(), 3);
        EXPECT_FALSE(tables.slats[0]->activeSelf());
        EXPECT_FALSE(tables.slatsEquipt[0]->activeSelf());
        for (int i = 0; i < tables.slats.size(); ++i) {
            // A slot component carries its own position in the table: bag slots use i and keep w
            // at 0, worn slots do the reverse. The entry at index 3 of slats must have i 3 and w
            // 0, and the one at index 2 of slatsEquipt i 0 and w 2.
            const auto& slot = tables.slats[i]->get<arcwood::slots>();
            EXPECT_EQ(slot.i, i);
            EXPECT_EQ(slot.w, 0);
        }
        for (int w = 0; w < tables.slatsEquipt.size(); ++w) {
            const auto& slot = tables.slatsEquipt[w]->get<arcwood::slots>();
            EXPECT_EQ(slot.i, 0);
            EXPECT_EQ(slot.w, w);
        }
        // The message after the check is evaluated only on failure, when the log has at least one
        // line, so front() is not reached on an empty log.
        EXPECT_TRUE(s.engine.log.lines().empty()) << scene << ": " << s.engine.log.lines().front().text;
    }
}

TEST(InventoryContent, ShopButtonsChargeTheirCardsPriceForItemsWithTheRecordsBonus) {
    const auto content = gameContent();
    platform::Stage s(content, 0);  // makes the content current for record look-ups
    int buttons = 0;
    for (const char* page : {"clothesPage", "jewelryPage"}) {
        const platform::Json& children = content->findTemplate(page).desc().object["children"];
        for (const platform::Json& card : children) {
            if (card.value("base", "") != "itemCard") continue;
            // Nothing in the page links a card to its button by name. They are paired by an equal
            // offset, compared as dumped JSON text, so moving one without the other breaks the
            // pair and lowers the final count.
            const std::string offset = card["components"]["WidgetGroup"]["offset"].dump();
            const arcwood::Item1 item = arcwood::Item1::fromRecord(
                platform::findRecord(card["components"]["itemcard"]["item"].get<std::string>()));
            for (const platform::Json& shop : children) {
                if (shop.value("base", "") != "shopButton" ||
                    shop["components"]["WidgetGroup"]["offset"].dump() != offset)
                    continue;
                ++buttons;
                const platform::Json& buy = shop["components"]["addToPlayer"];
                EXPECT_EQ(buy["cost"].get<int>(), item.cost) << item.itemName;
                const platform::Json& bag = content->findTemplate(buy["itemButton"]).desc().object["components"];
                const int bonus = bag["addToPlayer"]["itemUP"].get<int>();
                // The bag form has a single bonus number while the record has two, so their sum is
                // compared. This holds for an item that raises either strength or health.
                EXPECT_EQ(bonus, item.stringth + item.health) << item.itemName;
                EXPECT_EQ(bag["Image"]["sprite"].get<std::string>(), item.art) << item.itemName;
            }
        }
    }
    // Without this count the test would pass when no card finds its button, since the checks above
    // sit inside the filters.
    EXPECT_EQ(buttons, 6);
}

TEST(InventoryContent, EveryItemPictureIsDrawn) {
    const auto content = gameContent();
    platform::Stage s(content, 0);
    for (const char* name : {"copperRing", "rubyAmulet", "stormCrown", "leatherVest", "chainMail", "dragonCloak",
                             "knightsHelm", "trainingScroll", "berserkerBrew"}) {
        // The picture name is read from the item's record, so a record pointing to a sprite that
        // is not drawn fails here. The stage above has to exist first, as the look-up uses the
        // current content.
        const arcwood::Item1 item =
            arcwood::Item1::fromRecord(platform::findRecord(std::string("items/") + name + ".json"));
        EXPECT_TRUE(platform::frontend::isDrawnSprite(item.art)) << item.art;
    }
}

TEST(InventoryContent, AnItemFoundInTheArenaIsWornFromTheHubsBagAndTakenOffAgain) {
    platform::Stage s(gameContent(), 1);
    s.step();
    s.get<platform::Button>("/Canvas/PauseMenu/StartCard/Start").click();
    s.step();
    // The hero is put directly on the pickup instead of walking there, and the following steps
    // give the game time to collect it.
    s.object("/Hero").setPosition(s.object("/RingPickup").position());
    s.step(5);
    EXPECT_EQ(itemsIn(s, "/Canvas/InventoryPanel/Bag/Cell1/Slot"), std::vector<std::string>{"copperRingBag"});
    // The same engine goes from the level to the hub, so the ring reaches the hub's bag only if
    // the inventory is carried across the load.
    s.engine.loadSceneNow(0);
    s.step();
    auto click = [&s](const std::string& path) {
        s.get<platform::Button>(path).click();
        s.step();
    };
    // Read before the ring is worn, so the checks below measure a difference and do not depend on
    // the hero's starting strength.
    const int strength = s.get<arcwood::heroStats>("/Stats").strangth;
    click("/Canvas/StartCard");
    click("/Canvas/Inventory");
    click("/Canvas/InventoryPanel/Bag/Cell1/Slot/copperRingBag");
    EXPECT_EQ(s.get<arcwood::heroStats>("/Stats").strangth, strength + 3);
    // Touching a worn item here only opens its options; the TakeOff button inside them is what
    // returns it to the bag.
    click("/Canvas/InventoryPanel/Bag/Worn1/copperRingWorn");
    EXPECT_TRUE(s.object("/Canvas/InventoryPanel/Bag/Worn1/copperRingWorn/Options").activeSelf());
    click("/Canvas/InventoryPanel/Bag/Worn1/copperRingWorn/Options/TakeOff");
    EXPECT_EQ(s.get<arcwood::heroStats>("/Stats").strangth, strength);
    s.step();
    EXPECT_EQ(itemsIn(s, "/Canvas/InventoryPanel/Bag/Cell1/Slot"), std::vector<std::string>{"copperRingBag"});
    // Thrown away from the bag after the question.
    click("/Canvas/InventoryPanel/Bag/Cell1/Throw");
    click("/Canvas/InventoryPanel/Bag/Cell1/Ask/Yes");
    EXPECT_TRUE(itemsIn(s, "/Canvas/InventoryPanel/Bag/Cell1/Slot").empty());
    // The ring's bonus already left when it was taken off, so throwing it out of the bag must not
    // subtract it a second time.
    EXPECT_EQ(s.get<arcwood::heroStats>("/Stats").strangth, strength);
    EXPECT_TRUE(s.engine.log.lines().empty()) << s.engine.log.lines().front().text;
}

TEST(InventoryContent, TheArmouryWearsAndTakesOffTheHelmByTouch) {
    platform::Stage s(gameContent(), 0);
    s.step();
    auto click = [&s](const std::string& path) {
        s.get<platform::Button>(path).click();
        s.step();
    };
    auto& record = s.get<arcwood::heroStats>("/Stats");
    record.money = 1000;
    const int health = record.health;
    click("/Canvas/StartCard");
    click("/Canvas/Inventory");
    click("/Canvas/InventoryPanel/ArmouryTab");
    click("/Canvas/InventoryPanel/Armoury/HelmWear");
    EXPECT_EQ(record.health, health + 30);
    // The helm costs 900 of the 1000.
    EXPECT_EQ(record.money, 100);
    click("/Canvas/InventoryPanel/Armoury/HelmTakeOff");
    EXPECT_EQ(record.health, health);
    click("/Canvas/InventoryPanel/Armoury/ScrollUse");
    // Taking the helm off gave no money back, so the scroll's 250 comes out of the remaining 100
    // and leaves -150. The armoury lets the balance go below zero.
    EXPECT_EQ(record.money, -150);
    EXPECT_EQ(platform::Json(s.get<platform::Image>("/Canvas/InventoryPanel/Armoury/BrewUse/Icon").sprite),
              "item-brew");
}

TEST(InventoryContent, TheArmouryOffersOnlyWhatItCanDoWhileTheHelmIsWornOrNot) {
    platform::Stage s(gameContent(), 0);
    s.step();
    auto click = [&s](const std::string& path) {
        s.get<platform::Button>(path).click();
        s.step();
    };
    const std::string armoury = "/Canvas/InventoryPanel/Armoury/";
    auto offered = [&](const std::string& button) { return s.get<platform::Button>(armoury + button).interactable; };
    // Plenty of money, so that a button which is not offered is held back by the worn helm and not
    // by its price.
    s.get<arcwood::heroStats>("/Stats").money = 5000;
    click("/Canvas/StartCard");
    click("/Canvas/Inventory");
    click("/Canvas/InventoryPanel/ArmouryTab");
    EXPECT_TRUE(offered("HelmWear"));
    EXPECT_FALSE(offered("HelmTakeOff"));
    EXPECT_TRUE(offered("ScrollUse"));
    click(armoury + "HelmWear");
    EXPECT_FALSE(offered("HelmWear")) << "the helm worn is not offered again";
    EXPECT_TRUE(offered("HelmTakeOff"));
    EXPECT_FALSE(offered("ScrollUse"));
    EXPECT_FALSE(offered("BrewUse"));
    const int money = s.get<arcwood::heroStats>("/Stats").money;
    // Both buttons are not interactable now, and clicking them anyway must change nothing. That
    // shows the click itself respects the flag, not just the look of the button.
    click(armoury + "HelmWear");
    click(armoury + "ScrollUse");
    EXPECT_EQ(s.get<arcwood::heroStats>("/Stats").money, money);
    click(armoury + "HelmTakeOff");
    EXPECT_TRUE(offered("HelmWear"));
    EXPECT_TRUE(offered("ScrollUse"));
    // What it still offers keeps its rule: each use is charged.
    click(armoury + "ScrollUse");
    click(armoury + "ScrollUse");
    // The helm leaves 4100 of the 5000, and taking it off is free, so two uses at 250 each end at
    // 3600.
    EXPECT_EQ(s.get<arcwood::heroStats>("/Stats").money, money - 2 * 250);
}

TEST(InventoryContent, OnlyBagSlotsHoldingAnItemShowTheirThrowAwayButton) {
    platform::Stage s(gameContent(), 0);
    // Index 0 is the reserved slot, so the ring at index 2 belongs to Cell2. The list is shorter
    // than the slot table, and the cells it does not mention stay empty.
    s.engine.progress().setSection("inventory", nlohmann::json::parse(R"({"bag": [[], [], ["copperRingBag"]]})"));
    // The stage loaded its scene before the section was set, so it has to be loaded again for the
    // bag to be filled from it.
    s.engine.loadSceneNow(0);
    s.step();
    auto click = [&s](const std::string& path) {
        s.get<platform::Button>(path).click();
        s.step();
    };
    click("/Canvas/StartCard");
    click("/Canvas/Inventory");
    const std::string bag = "/Canvas/InventoryPanel/Bag/Cell";
    for (int cell = 1; cell <= 8; ++cell)
        EXPECT_EQ(s.object(bag + std::to_string(cell) + "/Throw").activeSelf(), cell == 2) << cell;
    click(bag + "2/Throw");
    click(bag + "2/Ask/Yes");
    s.step();
    // The button must follow the slot's present contents: once the ring is thrown away, Cell2
    // hides it like the other cells.
    EXPECT_FALSE(s.object(bag + "2/Throw").activeSelf());
}
