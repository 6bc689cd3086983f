// A refused purchase in the game's own hub says why beside its button, for a player whose phone
// is muted: "Not enough coins" or "No space"; a purchase that goes through says nothing.
#include <gtest/gtest.h>

#include <vector>

#include "economy/refusalNote.hpp"
#include "hero/heroStats.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace {

const std::string store = "/Canvas/StorePanel";

// Every test starts as a newcomer who has already passed the start card. record() returns the live
// stats object of the stage, so a test sets coins or potions by writing to it directly.
struct Game : HubPlay {
    Game() : HubPlay(Player::newcomer) { click("/Canvas/StartCard"); }
    arcwood::heroStats& record() { return stage.get<arcwood::heroStats>("/Stats"); }
    /// The texts shown under a button, by the labels of its children.
    std::vector<std::string> under(const std::string& button) const {
        // A child without a label, with an empty text or already destroyed is skipped, so a
        // cleared note and a removed one both read as an empty list. A fixed caption in a child
        // would be listed too.
        std::vector<std::string> texts;
        for (platform::SlotId id : stage.object(button).childIds())
            if (const platform::Object* o = stage.engine.resolveObject(id); o && !o->isDestroyed())
                if (const auto* label = o->find<platform::TextLabel>(); label && !label->text.empty())
                    texts.push_back(label->text);
        return texts;
    }
};

using Texts = std::vector<std::string>;

}  // namespace

TEST(refusalNote, APurchaseWithoutTheMoneySaysSoBesideItsButtonForAWhile) {
    Game g;
    // The same button refuses 10 coins here and accepts 150 further down, so its price lies
    // between the two.
    g.record().money = 10;
    g.click("/Canvas/Store");
    const std::string buy = store + "/Weapons/Shot1/Buy";
    g.click(buy);
    EXPECT_FALSE(g.record().w1);
    EXPECT_EQ(g.under(buy), Texts{"Not enough coins"});
    // The note must still stand after 30 steps and be gone after 100, which leaves room to tune
    // its duration.
    g.stage.step(30);
    EXPECT_EQ(g.under(buy), Texts{"Not enough coins"});
    g.stage.step(70);
    EXPECT_EQ(g.under(buy), Texts{}) << "gone after a second and a half";
    g.record().money = 150;
    g.stage.step();
    g.click(buy);
    EXPECT_TRUE(g.record().w1);
    EXPECT_EQ(g.under(buy), Texts{}) << "a purchase that went through says nothing";
}

TEST(refusalNote, AFullPotionSlotOrAFullBagSaysNoSpace) {
    Game g;
    g.record().money = 1000;
    // Three health potions fill that slot, and 1000 coins rule out money as the reason. The mana
    // slot still has room, so its first purchase stays silent.
    g.record().potionHP = 3;
    g.click("/Canvas/Store");
    g.click(store + "/PotionsTab");
    g.click(store + "/Potions/HP/Buy");
    EXPECT_EQ(g.under(store + "/Potions/HP/Buy"), Texts{"No space"});
    g.click(store + "/Potions/MP/Buy");
    EXPECT_EQ(g.under(store + "/Potions/MP/Buy"), Texts{});
    g.record().money = 0;
    g.stage.step();
    g.click(store + "/Potions/MP/Buy");
    EXPECT_EQ(g.under(store + "/Potions/MP/Buy"), Texts{"Not enough coins"});

    g.record().money = 100000;
    g.click(store + "/JewelryTab");
    const std::string ring = store + "/Jewelry/BuyCopperRing";
    // The eighth ring still goes through and leaves no note; the ninth finds the bag full. The
    // money is read in between to prove that a refusal costs nothing.
    for (int i = 0; i < 8; ++i) g.click(ring);
    EXPECT_EQ(g.under(ring), Texts{});
    const int money = g.record().money;
    g.click(ring);
    EXPECT_EQ(g.record().money, money);
    EXPECT_EQ(g.under(ring), Texts{"No space"});
}

TEST(refusalNote, EveryUpgradeRefusalIsShownToo) {
    Game g;
    g.click("/Canvas/Upgrades");
    // The money is left as a newcomer has it, which is too little for any first tier.
    for (const char* stat : {"Health", "Mana", "Speed", "Strength"}) {
        const std::string buy = std::string("/Canvas/UpgradePanel/EachStat/") + stat + "/Tier1/Buy";
        g.click(buy);
        EXPECT_EQ(g.under(buy), Texts{"Not enough coins"}) << stat;
    }
    g.click("/Canvas/UpgradePanel/AllTab");
    g.click("/Canvas/UpgradePanel/AllStats/Mana/Buy");
    EXPECT_EQ(g.under("/Canvas/UpgradePanel/AllStats/Mana/Buy"), Texts{"Not enough coins"});
}
