// Current health: the maximum from the record, the clamp, the death screen and the revive.
#include <gtest/gtest.h>

#include "HeroScene.hpp"
#include "hero/health.hpp"
#include "hero/mana.hpp"

using arcwood::health;
using arcwood::heroStats;
using arcwood::mana;
using hero_testing::frame;
using hero_testing::VitalsStage;

namespace {

float healthFill(const platform::Stage& s) { return s.get<platform::Image>("/Canvas/HealthBar").fillAmount(); }
bool deathShown(const platform::Stage& s) { return s.object("/Canvas/DeathScreen").activeSelf(); }

}  // namespace

// The bonuses are set before the first tick and still must not count: the start takes 100 and 50
// from the record alone. A bonus reaches the maximum through healthWithSave, tested next.
TEST(Health, BarsStartFullFromTheRecordWhateverTheAdvertBonuses) {
    for (const float bonus : {0.0f, 50.0f}) {
        VitalsStage v;
        platform::Stage& s = v.stage;
        health::adsHealth = bonus;
        mana::adsMana = bonus;
        s.step(1, frame);
        EXPECT_EQ(health::HP, 100.0f) << "bonus " << bonus;
        EXPECT_EQ(mana::MP, 50.0f) << "bonus " << bonus;
        EXPECT_EQ(healthFill(s), 1.0f);
        EXPECT_EQ(s.get<platform::Image>("/Canvas/ManaBar").fillAmount(), 1.0f);
        EXPECT_FALSE(deathShown(s));
    }
}

TEST(Health, HealthWithSaveTakesTheAdvertBonusIntoTheMaximum) {
    VitalsStage v;
    platform::Stage& s = v.stage;
    s.step(1, frame);
    health::adsHealth = 50.0f;
    // Raises the maximum to 100 + 50 and fills health up to it. The later 170 is then clamped to
    // 150, not to the 100 of the record, which shows that the new maximum lasts beyond the call.
    s.get<health>("/Canvas/HealthBar").healthWithSave();
    EXPECT_EQ(health::HP, 150.0f);
    health::HP = 170.0f;  // a potion on top of the new maximum
    s.step(1, frame);
    EXPECT_EQ(health::HP, 150.0f);
    EXPECT_EQ(s.get<health>("/Canvas/HealthBar").maxHealth, 150.0f);
}

// Zero already counts as dead. Health has an upper clamp but no lower one, so -7 stays -7 while
// the bar's fill stops at 0.
TEST(Health, HealthAtOrBelowZeroShowsTheDeathScreenAndStopsTimeInThatTick) {
    for (const float hp : {0.0f, -7.0f}) {
        VitalsStage v;
        platform::Stage& s = v.stage;
        s.step(1, frame);
        health::HP = hp;
        s.step(1, frame);
        EXPECT_TRUE(deathShown(s)) << "HP " << hp;
        EXPECT_EQ(s.engine.time.timeScale, 0.0f) << "HP " << hp;
        EXPECT_EQ(health::HP, hp) << "no lower clamp";
        EXPECT_EQ(healthFill(s), 0.0f);
    }
}

TEST(Health, ReviveNeedsTwentyJems) {
    struct Case {
        std::int32_t jems;
        bool revives;
        std::int32_t jemsAfter;
    };
    // The price of 20 is inclusive. With 19 the call must change nothing at all: the jems, the
    // health of -3, the death screen and the stopped time stay as they were.
    for (const Case c : {Case{20, true, 0}, Case{19, false, 19}}) {
        VitalsStage v(R"("health": 100, "mana": 50, "jem": )" + std::to_string(c.jems));
        platform::Stage& s = v.stage;
        s.step(1, frame);
        health::HP = -3.0f;
        s.step(1, frame);
        ASSERT_TRUE(deathShown(s));
        s.get<health>("/Canvas/HealthBar").reLive();
        EXPECT_EQ(s.get<heroStats>("/Stats").jem, c.jemsAfter) << c.jems << " jems";
        EXPECT_EQ(health::HP, c.revives ? 100.0f : -3.0f) << c.jems << " jems";
        EXPECT_EQ(deathShown(s), !c.revives) << c.jems << " jems";
        EXPECT_EQ(s.engine.time.timeScale, c.revives ? 1.0f : 0.0f) << c.jems << " jems";
    }
}

TEST(Health, TheReviveButtonPaysBeforeTheManaRefillLooksAtTheJems) {
    // The button calls health's revive first, so the mana refill needs 20 jems left over.
    struct Case {
        std::int32_t jems;
        float manaAfter;
    };
    for (const Case c : {Case{20, 5.0f}, Case{40, 50.0f}}) {
        VitalsStage v(R"("health": 100, "mana": 50, "jem": )" + std::to_string(c.jems));
        platform::Stage& s = v.stage;
        s.step(1, frame);
        health::HP = 0.0f;
        mana::MP = 5.0f;
        s.step(1, frame);
        s.get<platform::Button>("/Canvas/DeathScreen/Revive").click();
        EXPECT_EQ(health::HP, 100.0f);
        EXPECT_EQ(mana::MP, c.manaAfter) << c.jems << " jems";
        // Both cases lose exactly 20 jems. With 40, the 20 left after the revive are enough for
        // the mana refill to go ahead, but it does not charge them; with 20, nothing is left and
        // mana stays at 5.
        EXPECT_EQ(s.get<heroStats>("/Stats").jem, c.jems - 20);
    }
}

TEST(Health, ReturnButtonLoadsTheHubAndLeavesTimeStopped) {
    VitalsStage v;
    platform::Stage& s = v.stage;
    s.step(1, frame);
    health::HP = 0.0f;
    s.step(1, frame);
    s.get<platform::Button>("/Canvas/DeathScreen/Return").click();
    // The click only requests the load; the hub is there after the next step. Loading a scene does
    // not reset the time scale, so the 0 set by the death screen carries over.
    s.step(1, frame);
    EXPECT_EQ(s.engine.sceneIndex(), 0);
    EXPECT_NE(s.engine.findByPath("/Hub"), nullptr);
    EXPECT_EQ(s.engine.time.timeScale, 0.0f);
}

TEST(Health, HoldingXLowersHealthTwoAFrameUntilTheDeathScreen) {
    VitalsStage v;
    platform::Stage& s = v.stage;
    s.step(1, frame);
    s.engine.input.setKey("x", true);
    // 50 frames at 2 points each take health from 100 to exactly 0. The key is handled after the
    // check for death in the same tick, so the screen needs one more step.
    s.step(50, frame);
    EXPECT_EQ(health::HP, 0.0f);
    EXPECT_FALSE(deathShown(s)) << "the change shows at the next tick";
    s.step(1, frame);
    EXPECT_TRUE(deathShown(s));
    EXPECT_EQ(s.engine.time.timeScale, 0.0f);
}

TEST(Health, HoldingVAtFullHealthRunsTheShortcutAfterTheClamp) {
    VitalsStage v;
    platform::Stage& s = v.stage;
    s.step(1, frame);
    s.engine.input.setKey("v", true);
    // Each tick first clamps health to 100 and then adds the 2 points of the key. The value
    // therefore ends every frame at 102 instead of climbing to 104 and 106, and the bar, filled
    // before the key is read, stays at 1.
    for (int i = 0; i < 3; ++i) {
        s.step(1, frame);
        EXPECT_EQ(health::HP, 102.0f);
        EXPECT_EQ(healthFill(s), 1.0f);
    }
}

// With a maximum of 0 the fill would be a division by zero, so the bar must come out empty rather
// than infinite or full.
TEST(Health, AZeroMaximumShowsAnEmptyBar) {
    VitalsStage v(R"("health": 0, "mana": 0)");
    platform::Stage& s = v.stage;
    s.step(1, frame);
    health::HP = 5.0f;
    mana::MP = 5.0f;
    s.step(1, frame);
    EXPECT_EQ(healthFill(s), 0.0f);
    EXPECT_EQ(s.get<platform::Image>("/Canvas/ManaBar").fillAmount(), 0.0f);
}

TEST(Health, AMissingDeathScreenFailsOnlyItsOwnStep) {
    VitalsStage v;
    platform::Stage& s = v.stage;
    s.step(1, frame);
    s.engine.destroy(s.object("/Canvas/DeathScreen"));
    // Lets the destruction take effect before health changes, so the next ticks run without the
    // screen.
    s.step(1, frame);
    health::HP = 120.0f;
    s.step(1, frame);
    EXPECT_EQ(health::HP, 100.0f) << "the clamp still runs";
    health::HP = 0.0f;
    s.step(1, frame);
    // Showing the screen comes before stopping time. When the first fails the second is not
    // reached, and the player is not left in a frozen game.
    EXPECT_EQ(s.engine.time.timeScale, 1.0f) << "no frozen game without a revive button";
    // Stopped by hand, since the failed death step left time running and the revive would
    // otherwise have nothing to restart. The revive must pay, refill health and restart time
    // although it cannot hide the missing screen.
    s.engine.time.timeScale = 0.0f;
    s.get<health>("/Canvas/HealthBar").reLive();
    EXPECT_EQ(health::HP, 100.0f);
    EXPECT_EQ(s.get<heroStats>("/Stats").jem, 0);
    EXPECT_EQ(s.engine.time.timeScale, 1.0f) << "a paid revive restarts time";
    EXPECT_FALSE(s.engine.log.lines().empty());
}
