#pragma once
#include <cstdint>

#include "platform/content/Describe.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// The yard's lots for one kind of building: the Button beside it (the kind's buy button) takes
/// touches only while a lot is free, that is while fewer buildings of `kind` stand in this scene
/// than there are `lots`. `label`, when set, shows "N of M lots". Checked every frame.
class buildingLots : public platform::Behaviour {
    ARCWOOD_COMPONENT(buildingLots);

    std::int32_t kind = 0;
    std::int32_t lots = 1;
    platform::Ref<platform::TextLabel> label;

    void begin() override;
    void tick() override;

private:
    void apply();
};

}  // namespace arcwood
