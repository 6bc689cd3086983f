#pragma once
#include "platform/content/Describe.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// Shows the advert bonuses of this run (maximum health, maximum mana, speed) on the label of
/// its object, so a player sees what the watched adverts gave until the game restarts.
class adsBonusLabel : public platform::Behaviour {
    ARCWOOD_COMPONENT(adsBonusLabel);

    /// Shown while no advert bonus has been earned.
    std::string noBonus = "No advert bonus yet";

    void tick() override;

private:
    platform::Ref<platform::TextLabel> label;
};

}  // namespace arcwood
