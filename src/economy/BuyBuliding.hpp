#pragma once
#include <cstdint>

#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"
#include "platform/view/SoundSource.hpp"

namespace arcwood {

/// The building shop for two kinds. Each purchase places a further copy of the kind's template
/// at one place; the bought buildings are kept in the progress file and stand again whenever
/// the scene loads.
class BuyBuliding : public platform::Behaviour {
    ARCWOOD_COMPONENT(BuyBuliding);

    /// Both replaced in begin by the object tagged "heroStats" and its record.
    platform::Ref<heroStats> hs;
    platform::ObjectRef herostatObject;
    platform::Ref<platform::SoundSource> buyConferm;
    platform::Ref<platform::SoundSource> noMoney;
    /// Prices of kinds 0 and 1.
    platform::List<std::int32_t> cost;
    /// Where every bought building stands.
    platform::ObjectRef buldingPlace;
    /// Templates of kinds 0 and 1.
    platform::List<platform::Template> bulidingType;

    /// Finds the record, then puts back the buildings bought in this scene before.
    void begin() override;
    void buldingSpown0();
    void buldingSpown1();

private:
    void buy(int kind);
    void place(int kind);
};

}  // namespace arcwood
