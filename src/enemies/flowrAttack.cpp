/*
 * Runs the turret's frame in a fixed order: range switch, shot timer, lifetime, then health.
 * Contacts with hero shots lower `enamyHealth`, and the next health check acts on the result.
 * Running out of time and running out of health both lead to end, which destroys `fatherObject`
 * and lowers the live-enemy counter that respwon raises per spawn.
 */
#include "enemies/flowrAttack.hpp"

#include "enemies/damageNumber.hpp"
#include "enemies/elementalDamage.hpp"
#include "enemies/enemyLookup.hpp"
#include "enemies/enemyMotion.hpp"
#include "enemies/gunShot.hpp"
#include "enemies/respwon.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(flowrAttack);

void flowrAttack::describe(platform::Describer<flowrAttack>& d) {
    d.field("hs", &flowrAttack::hs)
        .field("herostatObject", &flowrAttack::herostatObject)
        .field("enamyHealth", &flowrAttack::enamyHealth)
        .field("damageNum", &flowrAttack::damageNum)
        .field("gun", &flowrAttack::gun)
        .field("drop", &flowrAttack::drop)
        .field("numOfDrop", &flowrAttack::numOfDrop)
        .field("timeToDie", &flowrAttack::timeToDie)
        .field("monsterType", &flowrAttack::monsterType)
        .field("fatherObject", &flowrAttack::fatherObject)
        .field("player", &flowrAttack::player)
        .field("stopShotingDistens", &flowrAttack::stopShotingDistens)
        .field("bullet", &flowrAttack::bullet)
        .field("bulletSpeed", &flowrAttack::bulletSpeed)
        .field("shot", &flowrAttack::shot)
        .runtime("timeBtweenShots", &flowrAttack::timeBtweenShots)
        .field("startTimeBtweenShots", &flowrAttack::startTimeBtweenShots)
        .operation("numOfDropCou", &flowrAttack::dropOwnCoins);
}

void flowrAttack::begin() {
    // The first shot waits a full interval.
    timeBtweenShots = startTimeBtweenShots;
    player = platform::engine().findWithTag(heroTag);
    findHeroRecord(herostatObject, hs);
}

void flowrAttack::tick() {
    rangeSwitch();
    shooting();
    lifetime();
    deathCheck();
}

void flowrAttack::rangeSwitch() {
    // At exactly the range the switch keeps its value.
    if (distance3(object().position(), player->position()) < stopShotingDistens) shot = true;
    if (distance3(object().position(), player->position()) > stopShotingDistens) shot = false;
}

void flowrAttack::shooting() {
    // The tick that uses up the timer still returns, so the shot comes on a later one: 0.1 left
    // with a dt of 0.25 becomes -0.15 and waits for the next tick. The overshoot is dropped, as
    // the timer restarts from the full interval.
    if (timeBtweenShots > 0.0f) {
        timeBtweenShots -= platform::time().deltaTime;
        return;
    }
    // Out of range the spent timer waits, so the flower fires as soon as the hero comes back.
    if (!shot) return;
    fireShot(bullet, *gun, bulletSpeed);
    timeBtweenShots = startTimeBtweenShots;
}

void flowrAttack::lifetime() {
    // A configured lifetime of 0 or less ends the flower on its first tick.
    if (timeToDie > 0.0f)
        timeToDie -= platform::time().deltaTime;
    else
        end();
}

void flowrAttack::deathCheck() {
    if (enamyHealth > 0.0f) return;
    // The coins must go out before end, since the gun is their drop point and may hang under
    // `fatherObject`.
    numOfDropCou(numOfDrop);
    end();
}

void flowrAttack::end() {
    platform::engine().destroy(*fatherObject);
    respwon::spownMax -= 1.0f;
}

// Only lowers health, possibly below 0; coins and removal are left to deathCheck in tick.
void flowrAttack::contactBegin(platform::Object& other) {
    if (other.tag != heroShotTag) return;
    showDamageNumber(damageNum, object(), damageText(hs->strangth));
    const float strangth = heroStrangth(hs);
    enamyHealth -= monsterType == 0 ? iceDamage(strangth) : strangth;
}

// Takes no argument because it is what describe registers as the operation "numOfDropCou"; code
// calls the method of that name with its own count.
void flowrAttack::dropOwnCoins() { numOfDropCou(numOfDrop); }

void flowrAttack::numOfDropCou(std::int32_t count) { dropCoins(drop, gun, count); }

}  // namespace arcwood
