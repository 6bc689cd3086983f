#pragma once
#include <cstdint>

#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"
#include "platform/view/SoundSource.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// Potions: prices, buying (at most 3 of a kind held) and drinking one (20 HP, 20 MP, or the
/// poison cure).
class buyPotions : public platform::Behaviour {
    ARCWOOD_COMPONENT(buyPotions);

    /// Prices of the health, mana and cure potion.
    platform::List<platform::Ref<platform::TextLabel>> text;
    platform::Ref<platform::SoundSource> buyConferm;
    platform::Ref<platform::SoundSource> noSpece;
    platform::Ref<platform::SoundSource> noMoney;
    platform::Ref<heroStats> hs;
    platform::List<std::int32_t> cost;
    /// Each shown while at least one potion of its kind is held.
    platform::ObjectRef noHP;
    platform::ObjectRef noMP;
    platform::ObjectRef noPF;
    /// Copied at the place's position and rotation when a health potion is drunk.
    platform::Template useHealthEffect;
    platform::ObjectRef useHealthEffectPlace;

    void tick() override;
    void buyHP();
    void buyMP();
    void buyPF();
    /// Drinks a health potion: 20 HP and the effect.
    void useHP();
    /// Drinks a mana potion: 20 MP.
    void useMP();
    /// Drinks a cure potion: asks the poison to end.
    void usePF();

private:
    void buy(std::int32_t heroStats::*count, int kind);
};

}  // namespace arcwood
