#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Keeps the camera over its target at its own depth, with the view of a Camera beside it, and
/// mirrors the poison screen effect.
class cam : public platform::Behaviour {
    ARCWOOD_COMPONENT(cam);

    /// Element 0 is the poison screen effect; the others are not used.
    platform::List<platform::ObjectRef> objectEffact;
    /// Element 0 is true while the poison effect is on; exactly one element, false, from process
    /// start. The poison hazards write it; the camera only mirrors it.
    static inline platform::List<bool> boolEffact{false};
    platform::ObjectRef target;

    void begin() override;
    void tick() override;

private:
    platform::ObjectRef t;
};

}  // namespace arcwood
