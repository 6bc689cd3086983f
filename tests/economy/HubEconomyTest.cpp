// The economy as a player meets it in the game's own hub and level, through their buttons.
#include <gtest/gtest.h>

#include "control/wapenType.hpp"
#include "hero/health.hpp"
#include "hero/heroStats.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "platform/view/SoundSource.hpp"
#include "platform/widgets/TextLabel.hpp"
#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"

using arcwood::heroStats;

namespace {

/// A new game's hub past its title card.
struct Game : HubPlay {
    // Dismisses the title card so that test bodies start on the open hub. Loading the hub again
    // brings the card back, so tests that go on pressing canvas buttons click it once more.
    Game() : HubPlay(Player::newcomer) { click("/Canvas/StartCard"); }
    // Looks the record up by path on each call, so it works on both sides of a scene load without
    // a reference kept from the scene that was replaced.
    heroStats& record() { return stage.get<heroStats>("/Stats"); }
    int plays(const std::string& path) const { return stage.get<platform::SoundSource>(path).playCount(); }
    // Counts objects with exactly this name among the scene's roots. A copy nested under another
    // object is not counted, so the building tests rely on houses and mills standing at the top
    // level.
    int copies(const std::string& name) const {
        int n = 0;
        for (platform::SlotId id : stage.engine.roots())
            if (const platform::Object* o = stage.engine.resolveObject(id); o && o->name == name) ++n;
        return n;
    }
};

const std::string upgrades = "/Canvas/UpgradePanel";
const std::string store = "/Canvas/StorePanel";

}  // namespace

TEST(HubEconomy, ANewGameOwnsTheFirstWeaponOfEachSetAndTheHubRunsAtNormalSpeed) {
    Game g;
    g.stage.engine.time.timeScale = 0.0f;  // as the level's pause menu leaves it
    // Scene 0 is the hub. The load itself has to put the time scale back, since the check runs
    // before any step.
    g.stage.engine.loadSceneNow(0);
    EXPECT_EQ(g.stage.engine.time.timeScale, 1.0f);
    g.stage.step();
    g.click("/Canvas/StartCard");
    EXPECT_TRUE(g.record().w0);
    EXPECT_TRUE(g.record().sw0);
    g.click("/Canvas/Store");
    // Weapon 0 is owned from the start, so its Buy control gives way to Equip and the mark sits on
    // it as the equipped one; weapon 1 is not owned and still offers Buy.
    EXPECT_FALSE(g.shown(store + "/Weapons/Shot0/Buy"));
    EXPECT_TRUE(g.shown(store + "/Weapons/Shot0/Equip"));
    EXPECT_TRUE(g.shown(store + "/Weapons/Shot0/Mark"));
    EXPECT_TRUE(g.shown(store + "/Weapons/Shot1/Buy"));
}

TEST(HubEconomy, TheFirstHealthUpgradeCostsTwentyFiveCoins) {
    Game g;
    g.record().money = 25;
    g.click("/Canvas/Upgrades");
    g.stage.step();  // a fresh record's price is 0 until the panel's first tick sets the starting price
    EXPECT_EQ(g.stage.get<platform::TextLabel>(upgrades + "/EachStat/Health/Tier1/Buy").text, "25");
    g.click(upgrades + "/EachStat/Health/Tier1/Buy");
    EXPECT_EQ(g.record().money, 0);
    EXPECT_EQ(g.record().health, 125);
    EXPECT_EQ(g.record().uphealth, 25.0f);
    // The purse is empty and the price is now 36, so this press is refused and health stays at
    // 125. The new price is 25 / 2 * 3 with the division rounded down first: 12 * 3 = 36.
    g.click(upgrades + "/EachStat/Health/Tier1/Buy");
    EXPECT_EQ(g.record().health, 125);
    EXPECT_EQ(g.plays(upgrades + "/Sounds/Confirm"), 1);
    EXPECT_EQ(g.plays(upgrades + "/Sounds/Refuse"), 1);
    EXPECT_EQ(g.stage.get<platform::TextLabel>(upgrades + "/EachStat/Health/Tier1/Buy").text, "36");
}

TEST(HubEconomy, TheAllStatsPageSharesOnePriceStartingAtFiveThousand) {
    Game g;
    g.record().money = 6000;
    g.click("/Canvas/Upgrades");
    g.click(upgrades + "/AllTab");
    EXPECT_FALSE(g.shown(upgrades + "/EachStat"));
    // Bought from the Strength row but checked on the Health row, which shows that the rows share
    // one price. 6000 - 5000 leaves 1000, and the price goes up two and a half times to 12500.
    g.click(upgrades + "/AllStats/Strength/Buy");
    EXPECT_EQ(g.record().money, 1000);
    EXPECT_EQ(g.stage.get<platform::TextLabel>(upgrades + "/AllStats/Health/Buy").text, "12500");
    EXPECT_EQ(g.plays(upgrades + "/Sounds/Confirm"), 0) << "this page is silent";
}

TEST(HubEconomy, TheToastFollowsOnlyAPotionPurchaseThatWentThrough) {
    Game g;
    g.record().money = 10;
    g.click("/Canvas/Store");
    g.click(store + "/PotionsTab");
    // Ten coins do not cover the potion, so the refusal sounds and the toast stays hidden,
    // although the same button raises it after the successful purchase below.
    g.click(store + "/Potions/HP/Buy");
    EXPECT_FALSE(g.shown(store + "/Toast"));
    EXPECT_EQ(g.plays(store + "/Sounds/Refuse"), 1);
    g.record().money = 30;
    g.click(store + "/Potions/HP/Buy");
    EXPECT_TRUE(g.shown(store + "/Toast"));
    EXPECT_EQ(g.stage.get<platform::TextLabel>(store + "/Toast/Message").text, "+1 Potion");
    EXPECT_EQ(g.record().potionHP, 1);
    EXPECT_EQ(g.stage.get<platform::TextLabel>(store + "/Potions/HP/Held").text, "1");
    g.stage.step(61);
    EXPECT_FALSE(g.shown(store + "/Toast"));
}

TEST(HubEconomy, ABoughtWeaponUncoversItsEquipButtonAndTheMarkFollowsTheEquippedOne) {
    Game g;
    g.record().money = 150;
    g.click("/Canvas/Store");
    g.click(store + "/Weapons/Shot1/Buy");
    EXPECT_TRUE(g.record().w1);
    EXPECT_FALSE(g.shown(store + "/Weapons/Shot1/Buy"));
    EXPECT_EQ(g.stage.get<platform::TextLabel>(store + "/Toast/Message").text, "+ 1 New Wapon");
    g.click(store + "/Weapons/Shot1/Equip");
    // Gives the store a frame to follow the new index. Both marks are checked, because the old one
    // has to go when the new one appears.
    g.stage.step();
    EXPECT_EQ(g.record().wapenType, 1);
    EXPECT_EQ(g.plays(store + "/Sounds/Equip"), 1);
    EXPECT_TRUE(g.shown(store + "/Weapons/Shot1/Mark"));
    EXPECT_FALSE(g.shown(store + "/Weapons/Shot0/Mark"));
}

TEST(HubEconomy, EveryButtonOfAnOpenPanelIsReachableByTouchAndTheYardIsNot) {
    Game g;
    namespace fe = platform::frontend;
    // Two screen shapes of the same height, 16:9 and 19.5:9, share one game. The body therefore
    // has to switch both panels back to their first tabs and close them, or the second round would
    // start from a different arrangement.
    for (const auto& [w, h] : {std::pair{960, 540}, std::pair{1170, 540}}) {
        fe::OffscreenTarget target{w, h};
        fe::Renderer renderer{target.renderer(), fe::Settings{}, g.stage.engine.log};
        // Draws a frame before asking, so the answer describes the panels as the last click left
        // them and not an earlier picture.
        const auto reachable = [&](const std::string& path) {
            renderer.draw(g.stage.engine, {}, 0.016f);
            return renderer.isReachable(g.stage.get<platform::Button>(path).id());
        };
        EXPECT_TRUE(reachable("/Yard/BuyHouse")) << w;
        EXPECT_TRUE(reachable("/Yard/BuyMill")) << w;
        g.click("/Canvas/Upgrades");
        for (const char* stat : {"Health", "Mana", "Speed", "Strength"})
            EXPECT_TRUE(reachable(upgrades + "/EachStat/" + stat + "/Tier1/Buy")) << stat << " " << w;
        for (const char* b : {"/EachTab", "/AllTab", "/Close"}) EXPECT_TRUE(reachable(upgrades + b)) << b << " " << w;
        EXPECT_FALSE(reachable("/Yard/BuyHouse")) << "the panel covers the yard " << w;
        EXPECT_FALSE(reachable("/Canvas/Arena")) << "and the hub behind it " << w;
        g.click(upgrades + "/AllTab");
        for (const char* stat : {"Health", "Mana", "Speed", "Strength"})
            EXPECT_TRUE(reachable(upgrades + "/AllStats/" + stat + "/Buy")) << stat << " " << w;
        g.click(upgrades + "/EachTab");
        g.click(upgrades + "/Close");
        g.click("/Canvas/Store");
        for (const char* tab : {"/WeaponsTab", "/PotionsTab", "/ClothesTab", "/JewelryTab", "/Close"})
            EXPECT_TRUE(reachable(store + tab)) << tab << " " << w;
        for (const char* set : {"/Weapons/Shot", "/Weapons/Spell"}) {
            // Index 0 is owned in a new game and shows Equip; indexes 1 to 3 are still for sale,
            // so the loop below starts at 1.
            EXPECT_TRUE(reachable(store + set + "0/Equip")) << set << " " << w;
            for (int i = 1; i < 4; ++i)
                EXPECT_TRUE(reachable(store + set + std::to_string(i) + "/Buy")) << set << i << " " << w;
            EXPECT_FALSE(reachable(store + set + "1/Equip")) << "covered until bought " << w;
        }
        g.click(store + "/PotionsTab");
        for (const char* kind : {"HP", "MP", "PF"}) EXPECT_TRUE(reachable(store + "/Potions/" + kind + "/Buy")) << kind;
        g.click(store + "/WeaponsTab");
        g.click(store + "/Close");
    }
}

TEST(HubEconomy, ABoughtHouseEarnsAndStandsAgainWhenTheHubLoads) {
    Game g;
    g.record().money = 50000;
    g.click("/Yard/BuyHouse");
    EXPECT_EQ(g.copies("House"), 1);
    g.stage.step(9);
    // Ten coins fit a price of 50000, which empties the purse, and one coin a frame over ten
    // frames: the one run by the click and the nine stepped here.
    EXPECT_EQ(g.record().money, 10);
    g.stage.engine.loadSceneNow(0);
    g.stage.step();
    EXPECT_EQ(g.copies("House"), 1);
    EXPECT_EQ(g.copies("Mill"), 0);
}

TEST(HubEconomy, TheYardHasTwoHouseLotsAndOneMillLotAndAFullLotTakesNoMoney) {
    Game g;
    g.record().money = 300000;
    // One press more than there are lots of each kind, so the last press of each loop meets a full
    // lot.
    for (int i = 0; i < 3; ++i) g.click("/Yard/BuyHouse");
    for (int i = 0; i < 2; ++i) g.click("/Yard/BuyMill");
    EXPECT_EQ(g.copies("House"), 2);
    EXPECT_EQ(g.copies("Mill"), 1);
    const std::int32_t before = g.record().money;
    g.click("/Yard/BuyHouse");
    // At one coin from each of the two houses, the mill accounts for the other two of the four.
    EXPECT_EQ(g.record().money, before + 4) << "no house bought, and a full yard earns four coins a frame";
    EXPECT_EQ(g.stage.get<platform::TextLabel>("/Yard/BuyHouse/Lots").text, "2 of 2 lots");
    g.stage.engine.loadSceneNow(0);
    g.stage.step();
    g.click("/Canvas/StartCard");
    EXPECT_FALSE(g.stage.get<platform::Button>("/Yard/BuyHouse").interactable) << "the lots stay built on";
    EXPECT_EQ(g.copies("House"), 2);
}

TEST(LevelEconomy, ThePotionListSlowsTheArenaAndItsButtonsDrink) {
    LevelPlay g{Player::newcomer};
    g.start();
    g.stage.get<heroStats>("/Stats").potionHP = 1;
    arcwood::health::HP = 50.0f;
    g.click("/Canvas/PotionsButton");
    EXPECT_FLOAT_EQ(g.timeScale(), 0.2f);
    EXPECT_TRUE(g.shown("/Canvas/PotionList/HP/Drink"));
    EXPECT_FALSE(g.shown("/Canvas/PotionList/MP/Drink")) << "none held";
    g.click("/Canvas/PotionList/HP/Drink");
    EXPECT_EQ(g.stage.get<heroStats>("/Stats").potionHP, 0);
    EXPECT_NE(g.stage.engine.findByPath("/HealEffect"), nullptr);
    g.click("/Canvas/PotionList/Close");
    EXPECT_FLOAT_EQ(g.timeScale(), 1.0f);
    EXPECT_FALSE(g.shown("/Canvas/PotionList"));
}

TEST(LevelEconomy, AnEquippedWeaponFiresItsOwnShotWithItsOwnElements) {
    struct Case {
        std::int32_t weapon;
        const char* shot;
        float ice, fire, electric;
    };
    // The base values are 4 ice, 6 fire and 3 electric. Weapon 1 changes only ice, to 10, weapon 2
    // only fire, to 14, and weapon 3 only electric, to 8.
    for (const Case c : {Case{0, "/Bullet0", 4, 6, 3}, Case{1, "/Bullet1", 10, 6, 3}, Case{2, "/Bullet2", 4, 14, 3},
                         Case{3, "/Bullet3", 4, 6, 8}}) {
        LevelPlay g{Player::newcomer};
        g.start();
        g.stage.step(39);  // the rest of the weapon's first cooldown
        // Writes the index straight into the record, so no purchase or ownership is involved. The
        // click has to come after it, because the shot and the added damages follow the index.
        g.stage.get<heroStats>("/Stats").wapenType = c.weapon;
        g.click("/Canvas/PrimaryWeapon");
        EXPECT_NE(g.stage.engine.findByPath(c.shot), nullptr) << c.shot;
        EXPECT_EQ(arcwood::wapenType::iceDamgeAdded, c.ice) << c.shot;
        EXPECT_EQ(arcwood::wapenType::fireDamgeAdded, c.fire) << c.shot;
        EXPECT_EQ(arcwood::wapenType::electricDamgeAdded, c.electric) << c.shot;
    }
}
