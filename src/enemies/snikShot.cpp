/*
 * Ties a snake part to two triggers: a contact with the hero fires a shot at once, while the death
 * flag is polled in tick and can start coin drops. Both turn on snikRun, which nothing here turns
 * off again outside begin.
 */
#include "enemies/snikShot.hpp"

#include "enemies/enamyHealthAndDamge.hpp"
#include "enemies/enemyMotion.hpp"
#include "enemies/gunShot.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(snikShot);

void snikShot::describe(platform::Describer<snikShot>& d) {
    d.field("gun", &snikShot::gun)
        .field("drop", &snikShot::drop)
        .field("numOfDrop", &snikShot::numOfDrop)
        .field("dropOrNot", &snikShot::dropOrNot)
        .field("destroyAllChack", &snikShot::destroyAllChack)
        .field("destroyAll", &snikShot::destroyAll)
        .runtime("anim", &snikShot::anim)
        .field("snikRun", &snikShot::snikRun)
        .field("bullet", &snikShot::bullet)
        .field("bulletSpeed", &snikShot::bulletSpeed)
        .operation("numOfDropCou", &snikShot::dropOwnCoins);
}

void snikShot::begin() {
    // snikRun is also a content field, so a value set there is cleared here.
    snikRun = false;
    anim = platform::refTo(object().get<platform::Animator>());
}

void snikShot::tick() {
    anim->setBool("snaikRun", snikRun);
    // The flag is a static of enamyHealthAndDamge, so every snikShot reads the same value.
    if (enamyHealthAndDamge::death) {
        snikRun = true;
        if (dropOrNot) numOfDropCou(numOfDrop);
    }
    // Once destroyed, the object is gone and the switch has nothing left to remove.
    if (destroyAllChack)
        if (platform::Object* doomed = destroyAll.tryGet()) platform::engine().destroy(*doomed);
}

void snikShot::contactBegin(platform::Object& other) {
    if (other.tag != heroTag) return;
    snikRun = true;
    fireShot(bullet, *gun, bulletSpeed);
}

// The content operation named numOfDropCou passes no count, so this supplies numOfDrop.
void snikShot::dropOwnCoins() { numOfDropCou(numOfDrop); }

void snikShot::numOfDropCou(std::int32_t count) { dropCoins(drop, gun, count); }

}  // namespace arcwood
