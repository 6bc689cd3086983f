/*
 * Finds enemy helpers by scene tag; the hero's record is required, the camera shake is optional.
 */
#include "enemies/enemyLookup.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

void findHeroRecord(platform::ObjectRef& herostatObject, platform::Ref<heroStats>& hs) {
    herostatObject = platform::engine().findWithTag("heroStats");
    hs = platform::refTo(herostatObject->get<heroStats>());
}

platform::Ref<arcwood::Shake> findShake() {
    // A missing holder and a holder without a Shake both end as the empty handle, which
    // shakeCamera then skips.
    platform::Object* holder = platform::engine().findWithTag("screenShack").tryGet();
    arcwood::Shake* shake = holder ? holder->find<arcwood::Shake>() : nullptr;
    return shake ? platform::refTo(*shake) : platform::Ref<arcwood::Shake>();
}

void shakeCamera(const platform::Ref<arcwood::Shake>& shake) {
    if (arcwood::Shake* s = shake.tryGet()) s->CamShake();
}

}  // namespace arcwood
