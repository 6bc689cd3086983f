#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// A timed spawner: spawns one of its first three templates at its own position, then waits the
/// delay that belongs to the enemy just spawned. No cap, and the hero need not be near.
class enamyRspowner : public platform::Behaviour {
    ARCWOOD_COMPONENT(enamyRspowner);

    /// At least three entries; only entries 0, 1 and 2 are used.
    platform::List<platform::Template> enamyp;
    /// Entry i is the wait after spawning enamyp[i].
    platform::List<float> startTimeBtwSpown;

    void tick() override;

private:
    platform::ObjectRef enamyClone;
    float timeBtwSpown = 0.0f;
};

}  // namespace arcwood
