#pragma once
#include <cstdint>

#include "economy/upgradeRules.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The combined upgrade panel: one shared price for all four stats, kept in the panel and not
/// saved, silent, with no starting price.
class upgradeProgras : public platform::Behaviour {
    ARCWOOD_COMPONENT(upgradeProgras);

    platform::Ref<heroStats> hs;
    platform::Ref<platform::TextLabel> healthText;
    platform::Ref<platform::TextLabel> strangthText;
    platform::Ref<platform::TextLabel> speedText;
    platform::Ref<platform::TextLabel> manaText;
    platform::List<platform::ObjectRef> upgradeHealth;
    platform::List<platform::ObjectRef> upgradeStrangth;
    platform::List<platform::ObjectRef> upgradeSpeeds;
    platform::List<platform::ObjectRef> upgradeManas;
    platform::Ref<platform::Image> upGradeBarHelth;
    platform::Ref<platform::Image> upGradeBarStrangth;
    platform::Ref<platform::Image> upGradeBarSpeed;
    platform::Ref<platform::Image> upGradeBarMana;
    /// The shared price; every purchase here raises it by the bought stat's factor.
    std::int32_t cost = 0;

    void tick() override;
    void upgradeHelth();
    void upgradeSpeed();
    void upgradeStringth();
    void upgradeMana();

private:
    void buy(const StatUpgradeRule& rule);
    void refreshTiers(heroStats& record, const StatUpgradeRule& rule,
                      const platform::List<platform::ObjectRef>& displays);
};

}  // namespace arcwood
