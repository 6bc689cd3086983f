/*
 * Runs the turret on two separate paths that meet in `enamyHealth`. Each tick advances the volley
 * timer and then tests health, while contacts with hero shots subtract from that health between
 * ticks. begin must have looked up the hero record before the first hit reads it.
 */
#include "enemies/buldingShot1.hpp"

#include "enemies/damageNumber.hpp"
#include "enemies/elementalDamage.hpp"
#include "enemies/enemyLookup.hpp"
#include "enemies/enemyMotion.hpp"
#include "enemies/gunShot.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(buldingShot1);

void buldingShot1::describe(platform::Describer<buldingShot1>& d) {
    d.field("hs", &buldingShot1::hs)
        .field("herostatObject", &buldingShot1::herostatObject)
        .field("enamyHealth", &buldingShot1::enamyHealth)
        .field("damageNum", &buldingShot1::damageNum)
        .field("monsterType", &buldingShot1::monsterType)
        .field("gun", &buldingShot1::gun)
        .minLength("gun", 4)
        .field("bullet", &buldingShot1::bullet)
        .field("bulletSpeed", &buldingShot1::bulletSpeed)
        .runtime("timeBtweenShots", &buldingShot1::timeBtweenShots)
        .field("startTimeBtweenShots", &buldingShot1::startTimeBtweenShots);
}

void buldingShot1::begin() {
    // The first volley waits a full interval.
    timeBtweenShots = startTimeBtweenShots;
    findHeroRecord(herostatObject, hs);
}

void buldingShot1::tick() {
    volley();
    if (!(enamyHealth > 0.0f)) platform::engine().destroy(object());
}

void buldingShot1::volley() {
    if (timeBtweenShots > 0.0f) {
        // The timer is tested before it is reduced, so a volley comes on the tick after it runs
        // out: from 1.0 with steps of 0.4 it goes 0.6, 0.2, -0.2, and the fourth tick fires.
        timeBtweenShots -= platform::time().deltaTime;
        return;
    }
    // minLength keeps indices 0 to 3 valid.
    for (int k = 0; k < 4; ++k) fireShot(bullet, *gun[k], bulletSpeed);
    timeBtweenShots = startTimeBtweenShots;
}

void buldingShot1::contactBegin(platform::Object& other) {
    if (other.tag != heroShotTag) return;
    showDamageNumber(damageNum, object(), damageText(hs->strangth));
    const float strangth = heroStrangth(hs);
    enamyHealth -= monsterType == 0 ? iceDamage(strangth) : strangth;
}

}  // namespace arcwood
