#pragma once
#include "economy/upgradeRules.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The mana upgrade of the hub's upgrade panel: its price, progress bar and tier displays, all kept
/// in the hero record.
class manaUp : public platform::Behaviour {
    ARCWOOD_COMPONENT(manaUp);

    platform::Ref<heroStats> hs;
    /// Elements 0 to 2 all show the price; the object of element 2 is hidden once maxed.
    platform::List<platform::Ref<platform::TextLabel>> manaText;
    /// Elements 0 to 2 are the displays of tiers 0 to 2, element 3 the maxed display.
    platform::List<platform::ObjectRef> upgradeManas;
    platform::Ref<platform::Image> upGradeBarMana;
    platform::Ref<platform::SoundSource> buyConfirm;
    platform::Ref<platform::SoundSource> noManey;

    void tick() override;
    /// Buys one step of mana when the money covers the price.
    void upgradeMana();

private:
    StatPanelParts parts() const;
};

}  // namespace arcwood
