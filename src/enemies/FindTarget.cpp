/*
 * Registers the behaviour and binds its three fields to content; with no hook overridden, they are
 * just held.
 */
#include "enemies/FindTarget.hpp"

namespace arcwood {

ARCWOOD_REGISTER(FindTarget);

void FindTarget::describe(platform::Describer<FindTarget>& d) {
    d.field("targets", &FindTarget::targets)
        .field("closestDist", &FindTarget::closestDist)
        .field("newTarget", &FindTarget::newTarget);
}

}  // namespace arcwood
