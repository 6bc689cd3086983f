#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Moves.hpp"
#include "platform/core/Math.hpp"

namespace platform {
class Engine;
class Object;
}  // namespace platform

namespace autoplay {

/// Where an arena's HUD keeps the controls a player touches.
struct HudPaths {
    std::string start = "/Canvas/PauseMenu/StartCard/Start";
    std::string primary = "/Canvas/PrimaryWeapon";
    std::string secondary = "/Canvas/SecondaryWeapon";
    std::string swap = "/Canvas/WeaponSwap";
    std::string potions = "/Canvas/PotionsButton";
    std::string potionList = "/Canvas/PotionList";
    std::string drinkHealth = "/Canvas/PotionList/HP/Drink";
    std::string deathScreen = "/Canvas/DeathScreen";
    std::string revive = "/Canvas/DeathScreen/Revive";
};

/// A fair player of one arena. Each frame it looks at the scene (the hero, the enemies, the coins,
/// its bars and potions) and answers with a player's input only: the stick and the on-screen
/// buttons. It keeps its distance from the nearest enemy, turns to face it (the aim assist does
/// the rest), fires, swaps to the secondary weapon while the mana lasts, drinks a health potion
/// when low, sweeps up the coins and revives when it falls and has the jems. Its few choices of
/// style (preferred distance, which way it circles) come from the seed, so a seed repeats a run.
class Autoplayer {
public:
    explicit Autoplayer(std::uint32_t seed, HudPaths paths = {});

    /// This frame's moves. It reads the scene and changes nothing in it.
    Moves decide(platform::Engine& engine);

private:
    struct View;
    bool tapMenus(platform::Engine& engine, Moves& moves);
    bool drinkIfLow(platform::Engine& engine, const View& view, Moves& moves);
    void chooseWeapon(platform::Engine& engine, Moves& moves);
    void fight(platform::Engine& engine, const View& view, Moves& moves);
    platform::Vec2 wanted(platform::Engine& engine, const View& view);
    platform::Vec2 clearOfWalls(platform::Engine& engine, const View& view, platform::Vec2 direction) const;

    HudPaths paths_;
    std::mt19937 random_;
    float keepAway_;
    float circling_;
    std::int64_t frame_ = 0;
    std::int64_t lastDrink_ = -1000;
    std::int64_t lastSwap_ = -1000;
    std::int64_t nextCircleFlip_ = 0;
};

}  // namespace autoplay
