/*
 * Ends a bullet in one of two ways: its time runs out in the tick, or it touches the hero.
 */
#include "enemies/enamybullet.hpp"

#include "enemies/enemyLookup.hpp"
#include "enemies/enemyMotion.hpp"
#include "hero/health.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(enamybullet);

void enamybullet::describe(platform::Describer<enamybullet>& d) {
    d.field("damge", &enamybullet::damge)
        .runtime("Shake", &enamybullet::Shake)
        .field("timeToDie", &enamybullet::timeToDie);
}

void enamybullet::begin() { Shake = findShake(); }

void enamybullet::tick() {
    // Tested before the subtraction, so 0.5 seconds with steps of 0.2 goes 0.3, 0.1, -0.1, and the
    // fourth tick removes it.
    if (!(timeToDie > 0.0f))
        platform::engine().destroy(object());
    else
        timeToDie -= platform::time().deltaTime;
}

void enamybullet::contactBegin(platform::Object& other) {
    // Other contacts leave the bullet flying.
    if (other.tag != heroTag) return;
    health::HP -= static_cast<float>(damge);
    shakeCamera(Shake);
    platform::engine().destroy(object());
}

}  // namespace arcwood
