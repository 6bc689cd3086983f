#pragma once
#include "platform/content/Describe.hpp"

namespace platform::demo {

/// Demo behaviour: turns about the depth axis at a steady rate of scaled time.
class DemoSpinner : public Behaviour {
    ARCWOOD_COMPONENT(DemoSpinner);

    /// Degrees per second.
    float rate = 90.0f;

    void tick() override;
};

}  // namespace platform::demo
