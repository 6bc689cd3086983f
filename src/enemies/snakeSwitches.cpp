#include "enemies/snakeSwitches.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(snakeSwitches);

void snakeSwitches::describe(platform::Describer<snakeSwitches>& d) {
    d.field("parts", &snakeSwitches::parts)
        .field("tail", &snakeSwitches::tail)
        .field("fireEvery", &snakeSwitches::fireEvery)
        .minLength("parts", 1)
        .runtime("seenAlive", &snakeSwitches::seenAlive)
        .runtime("stage", &snakeSwitches::stage)
        .runtime("fireTimer", &snakeSwitches::fireTimer)
        .runtime("firing", &snakeSwitches::firing);
}

void snakeSwitches::tick() {
    switch (stage) {
        case 0:
            // Health not yet set by the parts' begin reads as a stale value; only a fall counts.
            if (enamySnik::enamyHealth > 0.0f) {
                seenAlive = true;
                if (fireEvery > 0.0f && !firing) {
                    fireTimer -= platform::time().deltaTime;
                    if (fireTimer <= 0.0f) {
                        fireTimer = fireEvery;
                        firing = true;
                    }
                }
            } else if (seenAlive) {
                die();
            }
            return;
        case 1:
            // The head's tick has seen the switch on once, before or after this one.
            parts[0]->dropMony = false;
            // The whole snake goes: the object these switches sit on holds every part.
            tail->destroyAll = object().ref();
            tail->destroyAllChack = true;
            stage = 2;
            return;
        default: return;
    }
}

void snakeSwitches::die() {
    for (const auto& part : parts) {
        part->damge = 0;
        part->one = false;
    }
    firing = false;
    parts[0]->dropMony = true;
    stage = 1;
}

// The fire switch stays on from one of these steps to the next, so each part's own step sees it
// on exactly once, whichever of the two runs first.
void snakeSwitches::physicsTick() {
    if (stage != 0) return;
    const bool on = parts[0]->one;
    if (on) {
        for (const auto& part : parts) part->one = false;
        firing = false;
        return;
    }
    if (!firing) return;
    for (const auto& part : parts) {
        part->runOrDead = true;
        part->one = true;
    }
}

}  // namespace arcwood
