#pragma once
#include <cstdint>

#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"
#include "platform/view/SoundSource.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// The weapon store: four primary and four secondary weapons, their prices and buy controls,
/// buying and equipping.
class buyWapen : public platform::Behaviour {
    ARCWOOD_COMPONENT(buyWapen);

    /// Prices of primary weapons 0 to 2 (weapon 3 has no label driven here).
    platform::List<platform::Ref<platform::TextLabel>> text1;
    /// Prices of secondary weapons 0 to 2.
    platform::List<platform::Ref<platform::TextLabel>> text2;
    platform::Ref<platform::SoundSource> buyConferm;
    platform::Ref<platform::SoundSource> noMoney;
    platform::Ref<platform::SoundSource> equipet;
    platform::Ref<heroStats> hs;
    platform::List<std::int32_t> wCost;
    platform::List<std::int32_t> swCost;
    /// The buy controls; a bought weapon's control is hidden, which is what stops a second purchase.
    platform::List<platform::ObjectRef> buyWapon;
    platform::List<platform::ObjectRef> buyScenderyWapon;

    void tick() override;
    void w0();
    void w1();
    void w2();
    void w3();
    void sw0();
    void sw1();
    void sw2();
    void sw3();
    /// Equips a primary weapon; ownership is left to the controls on screen.
    void equip0();
    void equip1();
    void equip2();
    void equip3();
    void sequip0();
    void sequip1();
    void sequip2();
    void sequip3();

private:
    void buy(int weapon, bool secondary);
    void equip(std::int32_t heroStats::*slot, std::int32_t weapon);
};

}  // namespace arcwood
