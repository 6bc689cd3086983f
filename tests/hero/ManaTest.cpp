// Current mana: the maximum from the record, the clamps on both sides and the revive refill.
#include <gtest/gtest.h>

#include "HeroScene.hpp"
#include "hero/mana.hpp"

using arcwood::heroStats;
using arcwood::mana;
using hero_testing::frame;
using hero_testing::VitalsStage;

TEST(Mana, ManaWithSaveTakesTheAdvertBonusIntoTheMaximum) {
    VitalsStage v;
    platform::Stage& s = v.stage;
    s.step(1, frame);
    // With 50 in the record and 50 from the advert the maximum is 100, so the 130 set below falls
    // back to 100 and not to the record's 50.
    mana::adsMana = 50.0f;
    s.get<mana>("/Canvas/ManaBar").manaWithSave();
    EXPECT_EQ(mana::MP, 100.0f);
    mana::MP = 130.0f;
    s.step(1, frame);
    EXPECT_EQ(mana::MP, 100.0f);
}

TEST(Mana, MpOutsideZeroToTheMaximumIsClampedAtTheNextTick) {
    struct Case {
        float mp;
        float after;
    };
    // The three cases are below zero (-6 ends at 0), above the record's maximum of 50 (70 ends at
    // 50) and inside the range. MP is static, so each case sets it after its own stage has begun.
    for (const Case c : {Case{-6.0f, 0.0f}, Case{70.0f, 50.0f}, Case{30.0f, 30.0f}}) {
        VitalsStage v;
        platform::Stage& s = v.stage;
        s.step(1, frame);
        mana::MP = c.mp;
        s.step(1, frame);
        EXPECT_EQ(mana::MP, c.after) << "MP " << c.mp;
    }
}

TEST(Mana, HoldingXBelowZeroIsUndoneOnlyAtTheNextTick) {
    VitalsStage v;
    platform::Stage& s = v.stage;
    s.step(1, frame);
    mana::MP = 2.0f;
    // One step with the key held takes 4: the clamps see a valid 2, then the shortcut leaves 2 - 4
    // = -2 until the next step.
    s.engine.input.setKey("x", true);
    s.step(1, frame);
    EXPECT_EQ(mana::MP, -2.0f) << "the shortcut runs after the clamps";
    s.engine.input.setKey("x", false);
    s.step(1, frame);
    EXPECT_EQ(mana::MP, 0.0f);
    EXPECT_EQ(s.get<platform::Image>("/Canvas/ManaBar").fillAmount(), 0.0f);
}

TEST(Mana, ReviveRefillsWithTwentyJemsAndSpendsNone) {
    struct Case {
        std::int32_t jems;
        float after;
    };
    // Twenty jems is the exact threshold: 20 refills 5 to the maximum of 50, while 19 leaves MP at
    // 5.
    for (const Case c : {Case{20, 50.0f}, Case{19, 5.0f}}) {
        VitalsStage v(R"("health": 100, "mana": 50, "jem": )" + std::to_string(c.jems));
        platform::Stage& s = v.stage;
        s.step(1, frame);
        mana::MP = 5.0f;
        s.get<mana>("/Canvas/ManaBar").reLive();
        EXPECT_EQ(mana::MP, c.after) << c.jems << " jems";
        EXPECT_EQ(s.get<heroStats>("/Stats").jem, c.jems);
    }
}
