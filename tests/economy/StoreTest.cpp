// The store: potions, weapons, the toast, the tabs and the potion list.
#include <gtest/gtest.h>

#include "StoreScenes.hpp"
#include "control/obgectDestroer.hpp"
#include "economy/buyConformes.hpp"
#include "economy/buyPotions.hpp"
#include "economy/buyWapen.hpp"
#include "economy/potionUse.hpp"
#include "economy/storebutton.hpp"
#include "hero/health.hpp"
#include "hero/heroStats.hpp"
#include "hero/mana.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/view/SoundSource.hpp"
#include "platform/widgets/TextLabel.hpp"

using arcwood::buyPotions;
using arcwood::buyWapen;
using arcwood::heroStats;
using economy_test::frame;
using platform::Stage;

namespace {

int plays(const Stage& s, const char* sound) {
    return s.get<platform::SoundSource>(std::string("/Audio/") + sound).playCount();
}

// Counts root objects of this name; ids that no longer resolve to an object are skipped.
int copies(const Stage& s, const std::string& name) {
    int n = 0;
    for (platform::SlotId id : s.engine.roots())
        if (const platform::Object* o = s.engine.resolveObject(id); o && o->name == name) ++n;
    return n;
}

const std::string& toastText(const Stage& s) { return s.get<platform::TextLabel>("/Message").text; }

}  // namespace

TEST(Potions, TheSpaceTestComesBeforeTheMoneyTest) {
    struct Case {
        const char* stats;
        int bought, noSpace, noMoney;
        std::int32_t count, money;
    };
    // Three potions are the limit and the price is 30. At 3 with no money both tests would fail,
    // and only the no-space sound may play. A count of 7 is refused and left at 7, not cut to 3.
    // 29 and 30 coins are the two sides of the price.
    for (const Case c :
         {Case{R"("potionHP": 2, "money": 100)", 1, 0, 0, 3, 70},
          Case{R"("potionHP": 3, "money": 100)", 0, 1, 0, 3, 100}, Case{R"("potionHP": 3, "money": 0)", 0, 1, 0, 3, 0},
          Case{R"("potionHP": 7, "money": 100)", 0, 1, 0, 7, 100},
          Case{R"("potionHP": 0, "money": 29)", 0, 0, 1, 0, 29},
          Case{R"("potionHP": 0, "money": 30)", 1, 0, 0, 1, 0}}) {
        Stage s(economy_test::storeScene(c.stats));
        s.step(1, frame);
        s.get<buyPotions>("/Potions").buyHP();
        const heroStats& r = s.get<heroStats>("/Stats");
        EXPECT_EQ(plays(s, "Confirm"), c.bought) << c.stats;
        EXPECT_EQ(plays(s, "NoSpace"), c.noSpace) << c.stats;
        EXPECT_EQ(plays(s, "Refuse"), c.noMoney) << c.stats;
        EXPECT_EQ(r.potionHP, c.count) << c.stats;
        EXPECT_EQ(r.money, c.money) << c.stats;
    }
}

TEST(Potions, EachKindHasItsOwnPriceCountAndMark) {
    Stage s(economy_test::storeScene(R"("money": 90)"));
    s.step(1, frame);
    EXPECT_FALSE(s.object("/Potions/HasMP").activeSelf());
    buyPotions& shop = s.get<buyPotions>("/Potions");
    shop.buyMP();
    shop.buyPF();
    const heroStats& r = s.get<heroStats>("/Stats");
    // The mana potion costs 20 and the cure 40, so 90 - 60 = 30.
    EXPECT_EQ(r.money, 30);
    EXPECT_EQ(r.potionMP, 1);
    EXPECT_EQ(r.potionPF, 1);
    EXPECT_FALSE(s.object("/Potions/HasMP").activeSelf()) << "shown at the next tick";
    s.step(1, frame);
    EXPECT_TRUE(s.object("/Potions/HasMP").activeSelf());
    EXPECT_TRUE(s.object("/Potions/HasPF").activeSelf());
    EXPECT_FALSE(s.object("/Potions/HasHP").activeSelf());
    EXPECT_EQ(s.get<platform::TextLabel>("/Potions/P2").text, "40");
}

TEST(Potions, DrinkingAHealthPotionHealsAndSpawnsOneEffectAtTheHero) {
    // held is also the expected number of effects: with none held, nothing is healed or spawned;
    // with one, 50 + 20 = 70 and one effect appears.
    for (const int held : {0, 1}) {
        Stage s(economy_test::storeScene(R"("potionHP": )" + std::to_string(held)));
        s.step(1, frame);
        arcwood::health::HP = 50.0f;
        s.get<buyPotions>("/Potions").useHP();
        EXPECT_EQ(s.get<heroStats>("/Stats").potionHP, 0) << held;
        EXPECT_EQ(arcwood::health::HP, held ? 70.0f : 50.0f) << held;
        EXPECT_EQ(copies(s, "Heal"), held) << held;
        if (held) {
            const platform::Object& heal = *s.engine.findByPath("/Heal");
            EXPECT_EQ(heal.position(), s.object("/Hero").position());
            EXPECT_EQ(heal.rotation(), s.object("/Hero").rotation());
            s.step(55, frame);  // 1.1 s: the effect has removed itself
            EXPECT_EQ(copies(s, "Heal"), 0);
        }
    }
}

TEST(Potions, AMissingEffectCostsNoPotion) {
    Stage s(economy_test::storeScene(R"("potionHP": 1)"));
    s.step(1, frame);
    // Takes the effect away after loading, so the use throws on the missing reference. The potion
    // is still held afterwards, which requires the spawn to come before the count goes down.
    s.get<buyPotions>("/Potions").useHealthEffect = platform::Template();
    EXPECT_THROW(s.get<buyPotions>("/Potions").useHP(), platform::MissingReferenceError);
    EXPECT_EQ(s.get<heroStats>("/Stats").potionHP, 1);
}

TEST(Potions, ManaAndCurePotionsAreUsedUpEvenWithoutNeed) {
    Stage s(economy_test::storeScene(R"("potionMP": 1, "potionPF": 1)"));
    s.step(1, frame);
    // MP is static, so it is set here to give the sum a known start: 5 + 20 = 25.
    arcwood::mana::MP = 5.0f;
    buyPotions& shop = s.get<buyPotions>("/Potions");
    shop.useMP();
    shop.usePF();  // the hero is not poisoned
    shop.usePF();  // none left: nothing
    const heroStats& r = s.get<heroStats>("/Stats");
    EXPECT_EQ(r.potionMP, 0);
    EXPECT_EQ(r.potionPF, 0);
    EXPECT_EQ(arcwood::mana::MP, 25.0f);
    EXPECT_TRUE(arcwood::obgectDestroer::stopThePosion);
}

TEST(Weapons, ABoughtWeaponsControlHidesAtOnceAndStaysHiddenAfterAReload) {
    // The third argument supplies scene 1 for the load below. Its text gives 200 coins and no
    // owned weapon, so a hidden B2 after the load has to come from the saved record.
    Stage s(economy_test::storeScene(R"("money": 200)"), "{}", {economy_test::storeScene(R"("money": 200)")});
    s.step(1, frame);
    s.get<buyWapen>("/Weapons").w2();
    EXPECT_FALSE(s.object("/Weapons/B2").activeSelf());
    EXPECT_TRUE(s.get<heroStats>("/Stats").w2);
    EXPECT_EQ(s.get<heroStats>("/Stats").money, 0);
    EXPECT_EQ(plays(s, "Confirm"), 1);
    s.step(1, frame);  // the record's tick saves the flag
    s.engine.loadSceneNow(1);
    EXPECT_TRUE(s.object("/Weapons/B2").activeSelf()) << "as arranged before the first tick";
    s.step(1, frame);
    EXPECT_FALSE(s.object("/Weapons/B2").activeSelf());
    EXPECT_TRUE(s.object("/Weapons/B1").activeSelf());
}

TEST(Weapons, TooLittleMoneyChangesNothing) {
    // One coin below the 350 of secondary weapon 3.
    Stage s(economy_test::storeScene(R"("money": 349)"));
    s.step(1, frame);
    s.get<buyWapen>("/Weapons").sw3();
    const heroStats& r = s.get<heroStats>("/Stats");
    EXPECT_FALSE(r.sw3);
    EXPECT_EQ(r.money, 349);
    EXPECT_TRUE(s.object("/Weapons/SB3").activeSelf());
    EXPECT_EQ(plays(s, "Refuse"), 1);
    EXPECT_EQ(plays(s, "Confirm"), 0);
}

TEST(Weapons, EquippingSetsTheIndexWithoutAskingForOwnership) {
    Stage s(economy_test::storeScene(R"("w0": true, "sw0": true)"));
    s.step(1, frame);
    buyWapen& shop = s.get<buyWapen>("/Weapons");
    // Weapon 3 and secondary 2 are not owned in this record, yet both indexes are set. Equipping
    // the same one twice sounds twice, which makes three plays.
    shop.equip3();
    shop.sequip2();
    shop.sequip2();
    const heroStats& r = s.get<heroStats>("/Stats");
    EXPECT_EQ(r.wapenType, 3);
    EXPECT_EQ(r.scanderyWapenType, 2);
    EXPECT_EQ(plays(s, "Equip"), 3);
}

TEST(Weapons, PriceLabelsShowWeaponsZeroToTwo) {
    Stage s(economy_test::storeScene(R"("w0": true, "sw0": true)"));
    s.step(1, frame);
    // The label index equals the weapon index, so T2 shows the third price, 200. B0 and SB0 are
    // hidden by the owned flags given in the record.
    EXPECT_EQ(s.get<platform::TextLabel>("/Weapons/T2").text, "200");
    EXPECT_EQ(s.get<platform::TextLabel>("/Weapons/S1").text, "150");
    EXPECT_FALSE(s.object("/Weapons/B0").activeSelf());
    EXPECT_FALSE(s.object("/Weapons/SB0").activeSelf());
}

TEST(Toast, TheLastMessageWinsAndStaysASecondFromItsCall) {
    Stage s(economy_test::storeScene(R"("money": 0)"));
    s.step(1, frame);
    EXPECT_FALSE(s.object("/Toast").activeSelf());
    auto& toast = s.get<arcwood::buyConformes>("/Message");
    toast.PotionBuy();
    EXPECT_EQ(toastText(s), "+1 Potion");
    // Half a second passes before the second message restarts the timer. After 49 more frames 0.98
    // s of it are used, though 1.48 s have passed since the first call, so a timer left running
    // would have hidden the toast.
    s.step(25, frame);
    toast.WaponBuy();
    EXPECT_EQ(toastText(s), "+ 1 New Wapon");
    s.step(49, frame);
    EXPECT_TRUE(s.object("/Toast").activeSelf());
    s.step(2, frame);  // a second and a frame: the sum of 0.02 s steps need not meet 1 exactly
    EXPECT_FALSE(s.object("/Toast").activeSelf());
    // With the 51 frames before them, these ten make 1.22 s since the last call, so the timer
    // stands near -0.22.
    s.step(10, frame);
    EXPECT_LT(toast.timer, -0.19f) << "the timer keeps falling";
}

TEST(Toast, TheLabelBelongsToTheToastWhoseBeginRanLast) {
    Stage s(economy_test::storeScene(R"("money": 0)"));
    s.step(1, frame);
    platform::Object& second = s.engine.createObject("Second");
    s.engine.addComponent<platform::TextLabel>(second);
    auto& other = s.engine.addComponent<arcwood::buyConformes>(second);
    // The second toast shows its own object and has its own label. Both are set up before the step
    // in which its begin runs.
    other.confiem = second.ref();
    s.step(1, frame);
    // Called on the first toast, but the text lands on /Second: the label is shared by the toasts
    // and belongs to the last begin, while the object shown remains the caller's own.
    s.get<arcwood::buyConformes>("/Message").PotionBuy();
    EXPECT_EQ(s.get<platform::TextLabel>("/Second").text, "+1 Potion");
    EXPECT_EQ(toastText(s), "");
    EXPECT_TRUE(s.object("/Toast").activeSelf()) << "it shows its own toast";
}

TEST(Toast, WiredAfterAPurchaseItShowsOnlyWhenTheMoneyChanged) {
    // Goes through the button, so the wiring is tested too: the potion costs 30, so 10 coins
    // change nothing and keep the toast hidden, while 30 are spent and raise it.
    for (const int money : {10, 30}) {
        Stage s(economy_test::storeScene(R"("money": )" + std::to_string(money)));
        s.step(1, frame);
        s.get<platform::Button>("/Potions/BuyHP").click();
        EXPECT_EQ(s.object("/Toast").activeSelf(), money == 30) << money;
    }
}

TEST(StoreTabs, EachTabShowsItsPageAlone) {
    struct Case {
        const char* operation;
        const char* page;
    };
    Stage s(economy_test::storeScene("\"money\": 0"));
    s.step(1, frame);
    EXPECT_TRUE(s.object("/Tabs/H1").activeSelf());
    auto& tabs = s.get<arcwood::storebutton>("/Tabs");
    // The scene opens on H1, so that page comes last: by then another page is showing and the
    // return to H1 is a real switch.
    for (const Case c :
         {Case{"potions", "H2"}, Case{"juwry", "H4"}, Case{"clouse", "H3"}, Case{"shiledAndSword", "H1"}}) {
        tabs.classInfo().operation(c.operation)->call(tabs);
        for (const char* page : {"H1", "H2", "H3", "H4"})
            EXPECT_EQ(s.object(std::string("/Tabs/") + page).activeSelf(), std::string(page) == c.page) << c.operation;
    }
}

TEST(PotionList, OpeningSlowsTheGameToAFifthAndClosingRestoresIt) {
    Stage s(economy_test::storeScene("\"money\": 0"));
    s.step(1, frame);
    EXPECT_FALSE(s.object("/List").activeSelf());
    auto& list = s.get<arcwood::potionUse>("/ListOwner");
    list.openPotionsList();
    EXPECT_TRUE(s.object("/List").activeSelf());
    EXPECT_FLOAT_EQ(s.engine.time.timeScale, 0.2f);
    // The same call opens and closes the list, choosing by its present state; the second one hides
    // it and sets the scale back to 1.
    list.openPotionsList();
    EXPECT_FALSE(s.object("/List").activeSelf());
    EXPECT_FLOAT_EQ(s.engine.time.timeScale, 1.0f);
}
