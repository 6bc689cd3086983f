#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// An enemy helper without effect: its configured fields are kept and its hooks do nothing.
class FindTarget : public platform::Behaviour {
    ARCWOOD_COMPONENT(FindTarget);

    platform::List<platform::ObjectRef> targets;
    float closestDist = 0.0f;
    platform::ObjectRef newTarget;
};

}  // namespace arcwood
