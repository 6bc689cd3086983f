#pragma once
#include "platform/Describe.hpp"

namespace arcwood {

/// Keeps the camera over its target at its own depth and mirrors the poison screen effect.
class cam : public platform::Behaviour {
    ARCWOOD_COMPONENT(cam);

    platform::List<platform::ObjectRef> objectEffact;
    /// Element 0 is true while the poison effect is on; exactly one element from process start.
    static inline platform::List<bool> boolEffact{false};
    platform::ObjectRef target;

    void begin() override;
    void tick() override;

private:
    platform::ObjectRef t;
};

}  // namespace arcwood
