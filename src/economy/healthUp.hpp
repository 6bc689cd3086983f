#pragma once
#include "economy/upgradeRules.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The health upgrade of the hub's upgrade panel: its price, progress bar and tier displays, all kept
/// in the hero record.
class healthUp : public platform::Behaviour {
    ARCWOOD_COMPONENT(healthUp);

    platform::Ref<heroStats> hs;
    /// Elements 0 to 2 all show the price; the object of element 2 is hidden once maxed.
    platform::List<platform::Ref<platform::TextLabel>> healthText;
    /// Elements 0 to 2 are the displays of tiers 0 to 2, element 3 the maxed display.
    platform::List<platform::ObjectRef> upgradeHealth;
    platform::Ref<platform::Image> upGradeBarHelth;
    platform::Ref<platform::SoundSource> buyConfirm;
    platform::Ref<platform::SoundSource> noManey;

    void tick() override;
    /// Buys one step of health when the money covers the price.
    void upgradeHelth();

private:
    StatPanelParts parts() const;
};

}  // namespace arcwood
