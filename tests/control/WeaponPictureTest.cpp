// The weapon controls show the equipped weapons: the fire button the primary's picture, the swap
// button the picture of the weapon it changes to.
#include <gtest/gtest.h>

#include "hero/heroStats.hpp"
#include "menus/LevelPlayHelpers.hpp"
#include "platform/widgets/Image.hpp"

namespace {

std::string sprite(LevelPlay& g, const std::string& path) { return g.stage.get<platform::Image>(path).sprite; }

}  // namespace

TEST(WeaponPicture, TheFireButtonShowsTheEquippedWeaponAndSwapTheOtherOne) {
    LevelPlay g;
    g.start();
    auto& stats = g.stage.get<arcwood::heroStats>("/Stats");
    EXPECT_EQ(sprite(g, "/Canvas/PrimaryWeapon"), "bullet");
    EXPECT_EQ(sprite(g, "/Canvas/WeaponSwap/Icon"), "magic");
    stats.wapenType = 2;
    stats.scanderyWapenType = 3;
    g.stage.step();
    EXPECT_EQ(sprite(g, "/Canvas/PrimaryWeapon"), "fire");
    EXPECT_EQ(sprite(g, "/Canvas/PrimaryWeapon/Icon"), "fire");
    EXPECT_EQ(sprite(g, "/Canvas/WeaponSwap/Icon"), "star");
    // Swapped to the secondary, the swap button shows the primary it swaps back to.
    g.click("/Canvas/WeaponSwap");
    g.stage.step();
    ASSERT_FALSE(g.shown("/Canvas/PrimaryWeapon"));
    EXPECT_EQ(sprite(g, "/Canvas/SecondaryWeapon"), "star");
    EXPECT_EQ(sprite(g, "/Canvas/WeaponSwap/Icon"), "fire");
}
