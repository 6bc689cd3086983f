// The arena's fixes, played through its buttons and contacts: the first revive refills mana, a
// found item is found once, and a clear counts every coin before the "Level complete" card.
#include <gtest/gtest.h>

#include "enemies/enamyHit.hpp"
#include "hero/health.hpp"
#include "hero/heroStats.hpp"
#include "hero/mana.hpp"
#include "inventory/Inventory1.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace {

int coinsLying(const platform::Engine& e) {
    int n = 0;
    for (platform::SlotId id : e.roots())
        if (const platform::Object* o = e.resolveObject(id); o && !o->isDestroyed() && o->tag == "money") ++n;
    if (const platform::Object* loose = e.findByPath("/Coins")) n += loose->childCount();
    return n;
}

int bagItems(LevelPlay& g) {
    const auto& bag = g.stage.get<arcwood::Inventory1>("/Inventory");
    int n = 0;
    for (int i = 1; i < bag.slats.size(); ++i) n += bag.slats[i]->childCount();
    return n;
}

}  // namespace

TEST(ArenaFixes, TheFirstReviveOfANewGameRefillsMana) {
    LevelPlay g;
    g.start();
    auto& stats = g.stage.get<arcwood::heroStats>("/Stats");
    ASSERT_EQ(stats.jem, 20);
    arcwood::mana::MP = 0.0f;
    arcwood::health::HP = 0.0f;
    g.stage.step();
    ASSERT_TRUE(g.shown("/Canvas/DeathScreen"));
    g.click("/Canvas/DeathScreen/Revive");
    EXPECT_EQ(stats.jem, 0);
    EXPECT_EQ(arcwood::health::HP, 100.0f);
    EXPECT_EQ(arcwood::mana::MP, 50.0f);
    EXPECT_FALSE(g.shown("/Canvas/DeathScreen"));
}

TEST(ArenaFixes, AFoundItemIsGoneOnceItIsInTheBagAndStaysWhileTheBagIsFull) {
    LevelPlay g;
    g.start();
    const int before = bagItems(g);
    platform::Object& hero = g.stage.object("/Hero");
    hero.setPosition(g.stage.object("/RingPickup").position());
    g.stage.step(3);
    EXPECT_EQ(bagItems(g), before + 1);
    EXPECT_EQ(g.stage.engine.findByPath("/RingPickup"), nullptr);
    // Touched again and again, the spot gives nothing more.
    for (int i = 0; i < 3; ++i) {
        hero.setPosition({0.0f, -9.0f, 0.0f});
        g.stage.step(3);
        hero.setPosition({-10.0f, -11.0f, 0.0f});
        g.stage.step(3);
    }
    EXPECT_EQ(bagItems(g), before + 1);
    // With every bag slot taken, the vest stays where it lies.
    auto& bag = g.stage.get<arcwood::Inventory1>("/Inventory");
    for (int i = 1; i < bag.slats.size(); ++i) {
        if (bag.slats[i]->childCount() == 0)
            g.stage.engine.spawn(g.stage.engine.content()->findTemplate("copperRingBag"), *bag.slats[i]);
        bag.isFull[i] = true;
    }
    g.stage.step();
    hero.setPosition(g.stage.object("/VestPickup").position());
    g.stage.step(3);
    EXPECT_NE(g.stage.engine.findByPath("/VestPickup"), nullptr);
}

TEST(ArenaFixes, AScriptedClearCountsEveryCoinBeforeTheCard) {
    LevelPlay g;
    g.start();
    auto& stats = g.stage.get<arcwood::heroStats>("/Stats");
    const int moneyBefore = stats.money;
    const int looseCoins = coinsLying(g.stage.engine);
    int dropped = 0;
    // The wave shot down one by one, each kill as the enemy's own death check sees it.
    for (const char* enemy : {"/Wave/Target", "/Wave/Chaser", "/Wave/Grunt1", "/Wave/Grunt2"}) {
        auto& e = g.stage.get<arcwood::enamyHit>(enemy);
        dropped += e.numOfDrop;
        e.enamyHealth = 0.0f;
        arcwood::health::HP = 100.0f;
        g.stage.step(20);
    }
    ASSERT_EQ(dropped, 11);
    // The card comes only once every coin in the arena is in the purse.
    bool sawCoinsWithTheCard = false;
    for (int frame = 0; frame < 300 && !g.shown("/Canvas/LevelComplete"); ++frame) {
        g.stage.step();
        sawCoinsWithTheCard =
            sawCoinsWithTheCard || (g.shown("/Canvas/LevelComplete") && coinsLying(g.stage.engine) > 0);
    }
    ASSERT_TRUE(g.shown("/Canvas/LevelComplete"));
    EXPECT_FALSE(sawCoinsWithTheCard);
    EXPECT_EQ(coinsLying(g.stage.engine), 0);
    const int bonus = 10;
    EXPECT_EQ(stats.money - moneyBefore, dropped + looseCoins + bonus);
    EXPECT_EQ(g.stage.get<platform::TextLabel>("/Canvas/LevelComplete/Coins").text,
              "Coins: " + std::to_string(dropped + looseCoins + bonus) + " (clear bonus 10)");
    g.stage.step(5);
    EXPECT_EQ(g.stage.engine.time.timeScale, 0.0f);
}
