/*
 * Forwards CamShake to the referenced animator as a trigger and keeps no state of its own.
 */
#include "control/Shake.hpp"

namespace arcwood {

ARCWOOD_REGISTER(Shake);

void Shake::describe(platform::Describer<Shake>& d) {
    d.field("cameraAnime", &Shake::cameraAnime).operation("CamShake", &Shake::CamShake);
}

void Shake::CamShake() { cameraAnime->setTrigger("shack"); }

}  // namespace arcwood
