#pragma once
#include <cstdint>
#include <string>

#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"
#include "platform/widgets/Image.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// One arena of the campaign from its start to its "Level complete" card. It counts the coins the
/// hero gathers here, the time fought and whether the hero fell. When `finish` comes on (the last
/// wave's count of enemies shows it), the coins still in the arena fly to the hero at `coinSpeed`;
/// once they are in (or after `gatherSeconds`), the arena's clear bonus is paid, the card shows
/// this arena's points, coins and stars, and the clear is kept in the progress file.
/// Stars: one for the clear, two without a fall, three without a fall within `parTime` seconds.
class arenaRun : public platform::Behaviour {
    ARCWOOD_COMPONENT(arenaRun);

    platform::Ref<heroStats> hs;
    /// This arena's number in the campaign, from 1.
    std::int32_t arena = 1;
    /// The next arena's build index; 0 or less after the last arena.
    std::int32_t nextScene = 0;
    /// Coins paid for the clear.
    std::int32_t clearBonus = 0;
    float parTime = 120.0f;
    platform::ObjectRef finish;
    platform::ObjectRef card;
    platform::Ref<platform::TextLabel> pointsLabel;
    platform::Ref<platform::TextLabel> coinsLabel;
    /// The card's three stars, lit in `litColor`, the others in `dimColor`.
    platform::List<platform::Ref<platform::Image>> stars;
    platform::Color litColor{1.0f, 0.82f, 0.25f, 1.0f};
    platform::Color dimColor{1.0f, 1.0f, 1.0f, 0.2f};
    /// The card's way to the next arena, hidden after the last one.
    platform::ObjectRef nextButton;
    float coinSpeed = 24.0f;
    float gatherSeconds = 4.0f;
    /// The start card's title and goal, written as the arena begins when not empty.
    platform::Ref<platform::TextLabel> titleLabel;
    platform::Ref<platform::TextLabel> goalLabel;
    std::string title;
    std::string goal;

    void begin() override;
    void tick() override;

    /// Loads the next arena (none after the last).
    void toNext();
    /// Loads this arena again.
    void again();

private:
    void startOnce();
    void noteMoney();
    void gather();
    void complete();
    std::int32_t pointsNow() const;

    bool started = false;
    // 0 fighting, 1 gathering the coins, 2 done.
    int phase = 0;
    std::int32_t startPoints = 0;
    std::int32_t lastMoney = 0;
    std::int32_t earned = 0;
    float elapsed = 0.0f;
    float gatherLeft = 0.0f;
    bool fell = false;
};

}  // namespace arcwood
