/*
 * Counts a delay down each tick and, once it has run out, spawns a random enemy and takes the next
 * delay from the same index.
 */
#include "enemies/enamyRspowner.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(enamyRspowner);

void enamyRspowner::describe(platform::Describer<enamyRspowner>& d) {
    d.field("enamyp", &enamyRspowner::enamyp)
        .runtime("enamyClone", &enamyRspowner::enamyClone)
        .runtime("timeBtwSpown", &enamyRspowner::timeBtwSpown)
        .field("startTimeBtwSpown", &enamyRspowner::startTimeBtwSpown)
        .minLength("enamyp", 3)
        .minLength("startTimeBtwSpown", 3);
}

void enamyRspowner::tick() {
    // The timer starts at 0, so the first enemy comes on the first tick.
    if (timeBtwSpown > 0.0f) {
        timeBtwSpown -= platform::time().deltaTime;
        return;
    }
    // A fixed three kinds, whatever the length of the list.
    const int i = platform::engine().random.range(0, 3);
    enamyClone = platform::engine().spawn(enamyp[i], object().position(), platform::identityRotation());
    // With delays 2, 5 and 8, spawning entry 1 waits 5 seconds.
    timeBtwSpown = startTimeBtwSpown[i];
}

}  // namespace arcwood
