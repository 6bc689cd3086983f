/*
 * Takes shots and hero contact for a basic enemy and settles its death. A shot lowers
 * `enamyHealth` in the contact hook, and the next tick finds the empty health, drops the coins and
 * removes the object. Touching the hero removes it at once and skips the coins. Both ways out
 * lower the shared `respwon::spownMax` by one.
 */
#include "enemies/enamyHit.hpp"

#include "enemies/damageNumber.hpp"
#include "enemies/elementalDamage.hpp"
#include "enemies/enemyLookup.hpp"
#include "enemies/enemyMotion.hpp"
#include "enemies/gunShot.hpp"
#include "enemies/respwon.hpp"
#include "hero/health.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(enamyHit);

void enamyHit::describe(platform::Describer<enamyHit>& d) {
    d.field("hs", &enamyHit::hs)
        .field("herostatObject", &enamyHit::herostatObject)
        .field("monsterType", &enamyHit::monsterType)
        .field("damge", &enamyHit::damge)
        .field("enamyHealth", &enamyHit::enamyHealth)
        .field("gun", &enamyHit::gun)
        .field("drop", &enamyHit::drop)
        .field("numOfDrop", &enamyHit::numOfDrop)
        .field("damgeDone", &enamyHit::damgeDone)
        .field("damageNum", &enamyHit::damageNum)
        .runtime("Shake", &enamyHit::Shake)
        .operation("numOfDropCou", &enamyHit::dropOwnCoins);
}

void enamyHit::begin() {
    findHeroRecord(herostatObject, hs);
    Shake = findShake();
}

void enamyHit::tick() {
    // Contacts merely subtract, so health may be well below 0 here.
    if (enamyHealth > 0.0f) return;
    numOfDropCou(numOfDrop);
    platform::engine().destroy(object());
    respwon::spownMax -= 1.0f;
}

void enamyHit::contactBegin(platform::Object& other) {
    if (other.tag == heroTag) touchHero();
    if (other.tag == heroShotTag) takeHit();
}

void enamyHit::dropOwnCoins() { numOfDropCou(numOfDrop); }

void enamyHit::numOfDropCou(std::int32_t count) { dropCoins(drop, gun, count); }

void enamyHit::touchHero() {
    health::HP -= static_cast<float>(damge);
    shakeCamera(Shake);
    platform::engine().destroy(object());
    respwon::spownMax -= 1.0f;
}

void enamyHit::takeHit() {
    const float d = damageOfHit();
    enamyHealth -= d;
    // Stored before the number is spawned, so the text shows this hit and not the one before.
    damgeDone = d;
    showDamageNumber(damageNum, object(), damageText(damgeDone));
}

float enamyHit::damageOfHit() const {
    const float strangth = heroStrangth(hs);
    // With 2 added, multiplier 3 and strength 10, the ice rule gives 2 x 3 + 10 = 16 and the
    // electric rule (2 + 10) x 3 = 36.
    if (monsterType == 0) return iceDamage(strangth);
    if (monsterType == 1) return electricDamage(strangth);
    return strangth;
}

}  // namespace arcwood
