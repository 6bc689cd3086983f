#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "hero/HeroData.hpp"

namespace platform {
class Content;
class Launch;
}  // namespace platform

namespace autoplay {

/// Purchases of each stat on the hub's per-stat upgrade panels.
struct Purchases {
    int health = 0;
    int strength = 0;
    int speed = 0;
    int mana = 0;
    bool operator==(const Purchases&) const = default;
};

/// The purchases that reach every stat's maxed display.
inline constexpr Purchases allUpgrades{14, 14, 17, 14};
/// Half of those, rounded down.
inline constexpr Purchases halfUpgrades{7, 7, 8, 7};

/// A starting save and what it cost.
struct HeroBuild {
    arcwood::HeroData save;
    /// Purchases of each stat, on either upgrade page.
    Purchases bought;
    std::int64_t spent = 0;
};

/// Hero saves made by the game's own upgrade rules and prices, on the new-game record of an
/// arena's content: what a player has after buying on the upgrade panels.
class HeroBuilds {
public:
    /// Reads the new-game record from the scene's content; `scratch` is an empty data folder.
    HeroBuilds(std::shared_ptr<platform::Content> content, int scene, const std::string& scratch);
    ~HeroBuilds();

    /// The scene's own values, as a new game has them.
    const arcwood::HeroData& newGame() const { return newGame_; }
    /// The new game after these purchases, paid for at the panels' prices.
    HeroBuild withPurchases(const Purchases& p);
    /// What a player buys with `coins`, always the cheapest upgrade next; the change stays in the purse.
    /// On each of `visits` hub visits the all-stats page's price starts again at `combinedCost`
    /// (0: the page is not used), so a late upgrade of health, strength or mana may come cheaper there.
    HeroBuild boughtWith(std::int64_t coins, int visits = 0, std::int32_t combinedCost = 0);

private:
    std::unique_ptr<platform::Launch> probe_;
    arcwood::HeroData newGame_;
};

}  // namespace autoplay
