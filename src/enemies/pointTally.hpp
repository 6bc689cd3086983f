#pragma once
#include <cstdint>

#include "platform/content/Describe.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// Counts the points earned by kills into `point.pointcou`, `step` points a frame, so the label
/// rolls up and the total meets every marker value on its way (every kill is worth a multiple of
/// the step). It counts on while time stands still, so a finished level shows its whole total;
/// `totalLabel`, when set, shows "Points: N" (the level-complete panel).
class pointTally : public platform::Behaviour {
    ARCWOOD_COMPONENT(pointTally);

    std::int32_t step = 10;
    platform::Ref<platform::TextLabel> totalLabel;

    void tick() override;
};

}  // namespace arcwood
