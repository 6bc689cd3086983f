#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Beside a bag slot's behaviours: shows the slot's throw-away button only while the slot holds
/// an item, so an empty slot offers nothing to throw.
class throwWhenFilled : public platform::Behaviour {
    ARCWOOD_COMPONENT(throwWhenFilled);

    /// The throw-away button of this slot.
    platform::ObjectRef button;

    void begin() override;
    void lateTick() override;

private:
    void apply();
};

}  // namespace arcwood
