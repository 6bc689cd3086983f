#pragma once
#include <cstdint>

#include "platform/content/Describe.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// The points label with ten level markers, each shown when the total meets its value exactly.
class point : public platform::Behaviour {
    ARCWOOD_COMPONENT(point);

    platform::ObjectRef L1;
    platform::ObjectRef L2;
    platform::ObjectRef L3;
    platform::ObjectRef L4;
    platform::ObjectRef L5;
    platform::ObjectRef L6;
    platform::ObjectRef L7;
    platform::ObjectRef L8;
    platform::ObjectRef L9;
    platform::ObjectRef L10;

    /// The points total, raised by kills (killPoints, counted in by pointTally).
    static inline std::int32_t pointcou = 0;

    void begin() override;
    void tick() override;

private:
    platform::ObjectRef* markerOf(std::int32_t total);

    platform::Ref<platform::TextLabel> pointc;
};

}  // namespace arcwood
