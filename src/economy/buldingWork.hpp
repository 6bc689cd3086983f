#pragma once
#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// A money-producing building: 1 coin on every frame it lives, whatever the frame's length or
/// the time scale.
class buldingWork : public platform::Behaviour {
    ARCWOOD_COMPONENT(buldingWork);

    /// Replaced in begin by the first live record found by its type.
    platform::Ref<heroStats> hs;

    void begin() override;
    void tick() override;
};

}  // namespace arcwood
