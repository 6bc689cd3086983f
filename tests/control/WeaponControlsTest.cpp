// The level's weapon controls as a player meets them: the first Swap shows the other weapon, a
// refused shot is silent, the weapons are ready at the start, and the hero steers directly.
#include <gtest/gtest.h>

#include <cmath>

#include "control/fireType.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/view/SoundSource.hpp"

namespace {

int bullets(LevelPlay& g) {
    int n = 0;
    for (platform::SlotId id : g.stage.engine.roots())
        if (platform::Object* o = g.stage.engine.resolveObject(id); o && o->tag == "bollet") ++n;
    return n;
}

}  // namespace

TEST(WeaponControls, TheFirstSwapShowsTheSecondaryWeapon) {
    LevelPlay g;
    g.start();
    EXPECT_TRUE(g.shown("/Canvas/PrimaryWeapon"));
    EXPECT_FALSE(g.shown("/Canvas/SecondaryWeapon"));
    const bool expected[] = {true, false, true};  // secondary, primary, secondary shown
    for (bool secondary : expected) {
        g.click("/Canvas/WeaponSwap");
        EXPECT_EQ(g.shown("/Canvas/SecondaryWeapon"), secondary);
        EXPECT_EQ(g.shown("/Canvas/PrimaryWeapon"), !secondary);
    }
}

TEST(WeaponControls, AShotRefusedByTheCooldownIsSilent) {
    LevelPlay g;
    g.start();
    const platform::SoundSource& shot = g.stage.get<platform::SoundSource>("/Audio/Sword");
    g.click("/Canvas/PrimaryWeapon");
    EXPECT_EQ(bullets(g), 1);
    EXPECT_EQ(shot.playCount(), 1);
    g.click("/Canvas/PrimaryWeapon");  // a frame later: still cooling down
    EXPECT_EQ(bullets(g), 1);
    EXPECT_EQ(shot.playCount(), 1);
    g.stage.step(40);
    g.click("/Canvas/PrimaryWeapon");
    EXPECT_EQ(shot.playCount(), 2);
}

TEST(WeaponControls, BothWeaponsAreReadyTheMomentTheLevelStarts) {
    LevelPlay g;
    g.start();
    g.click("/Canvas/PrimaryWeapon");
    EXPECT_EQ(bullets(g), 1);
    g.click("/Canvas/WeaponSwap");
    g.click("/Canvas/SecondaryWeapon");
    EXPECT_EQ(bullets(g), 2);
}

TEST(WeaponControls, TheHeroSteersDirectlyAndCrossesTheArenaInSeconds) {
    LevelPlay g;
    g.start();
    g.stage.engine.input.setAxis(platform::Axis::Horizontal, 1.0f);
    g.stage.step(30);  // half a second of pushing
    const float speed = g.stage.get<platform::RigidBody>("/Hero").velocity().x;
    EXPECT_GT(speed, 5.0f);  // 44 units of arena in under 9 s
    g.stage.engine.input.setAxis(platform::Axis::Horizontal, 0.0f);
    const float x = g.stage.object("/Hero").position().x;
    g.stage.step(10);  // a sixth of a second after letting go
    EXPECT_LT(std::abs(g.stage.get<platform::RigidBody>("/Hero").velocity().x), 0.5f);
    EXPECT_LT(g.stage.object("/Hero").position().x - x, 0.6f);
}
