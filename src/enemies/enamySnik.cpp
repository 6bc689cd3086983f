/*
 * Drives one snake part, with health shared by all parts through a static. The physics step moves,
 * shoots and faces; contacts change health and switches; the tick passes the run state to the
 * animator and reacts to an empty pool. Death removes nothing by itself: it turns on the run and
 * drop switches, and the part goes when `dstration` is set.
 */
#include "enemies/enamySnik.hpp"

#include "enemies/damageNumber.hpp"
#include "enemies/elementalDamage.hpp"
#include "enemies/enemyMotion.hpp"
#include "enemies/gunShot.hpp"
#include "hero/health.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(enamySnik);

void enamySnik::describe(platform::Describer<enamySnik>& d) {
    d.field("hs", &enamySnik::hs)
        .field("gun", &enamySnik::gun)
        .field("damge", &enamySnik::damge)
        .field("enamyHealthAmount", &enamySnik::enamyHealthAmount)
        .field("monaySponer", &enamySnik::monaySponer)
        .field("drop", &enamySnik::drop)
        .field("numOfDrop", &enamySnik::numOfDrop)
        .field("dropMony", &enamySnik::dropMony)
        .field("dropOrNot", &enamySnik::dropOrNot)
        .field("dstration", &enamySnik::dstration)
        .field("runOrDead", &enamySnik::runOrDead)
        .runtime("anim", &enamySnik::anim)
        .field("snikRun", &enamySnik::snikRun)
        .field("monsterType", &enamySnik::monsterType)
        .field("damageNum", &enamySnik::damageNum)
        .field("player", &enamySnik::player)
        .field("moveSpeed", &enamySnik::moveSpeed)
        .runtime("movement", &enamySnik::movement)
        .field("faceing", &enamySnik::faceing)
        .field("aim", &enamySnik::aim)
        .field("runingDistens", &enamySnik::runingDistens)
        .field("bullet", &enamySnik::bullet)
        .field("bulletSpeed", &enamySnik::bulletSpeed)
        .field("one", &enamySnik::one)
        .statik("enamyHealth", &enamySnik::enamyHealth)
        .operation("numOfDropCou", &enamySnik::dropOwnCoins);
}

void enamySnik::begin() {
    // Cleared here and not again in this class, so once the hero has come near, the run state
    // stays on.
    snikRun = false;
    // The part that begins last sets the pool, also while another snake is hurt.
    enamyHealth = static_cast<float>(enamyHealthAmount);
    anim = platform::refTo(object().get<platform::Animator>());
}

void enamySnik::tick() {
    // Sent before the health test, so a death found in this tick reaches the animator in the next.
    anim->setBool("snaikRun", snikRun);
    if (dstration) platform::engine().destroy(object());
    // The pool is shared, so every part sees this, not just the one that was hit: from 80, hits of
    // 50 and 30 on two different parts end it for both.
    if (!(enamyHealth > 0.0f)) {
        snikRun = true;
        dropOrNot = true;
    }
    // Nothing here turns the switch off again: with `numOfDrop` 5, three such ticks ask for 15
    // coins. A removal requested above does not skip this, as the tick runs on.
    if (dropOrNot && dropMony) numOfDropCou(numOfDrop);
}

void enamySnik::physicsTick() {
    const platform::Vec3 hero = player->position();
    const float dt = platform::time().deltaTime;
    if (distance3(object().position(), hero) < runingDistens) stepMover(object(), hero, -moveSpeed, dt);
    // Measured again after the flight step, on its own and not as part of the test above.
    if (distance3(object().position(), hero) < runingDistens) snikRun = true;
    // A gun destroyed by touching the hero fires no more; the rest goes on.
    const platform::Object* g = gun.tryGet();
    // There is no timer between shots; the rate is set by how long `one` stays on.
    if (runOrDead && one && g && !g->isDestroyed()) fireShot(bullet, *g, bulletSpeed);
    movement = heroOffset(object(), hero);
    faceAlong(*faceing, movement);
}

void enamySnik::contactBegin(platform::Object& other) {
    if (other.tag == heroTag) touchHero();
    if (other.tag == heroShotTag) takeHit();
    if (other.tag == flipAreaTag) flipAim(*aim);
}

void enamySnik::dropOwnCoins() { numOfDropCou(numOfDrop); }

void enamySnik::numOfDropCou(std::int32_t count) { dropCoins(drop, monaySponer, count); }

void enamySnik::touchHero() {
    // Health is a float, the configured damage an integer.
    health::HP -= static_cast<float>(damge);
    // The part stays and the camera does not shake.
    if (platform::Object* g = gun.tryGet()) platform::engine().destroy(*g);
}

void enamySnik::takeHit() {
    showDamageNumber(damageNum, object(), damageText(hs->strangth));
    const float strangth = heroStrangth(hs);
    // With 2 added, multiplier 3 and strength 10, type 0 takes 2 x 3 + 10 = 16.
    enamyHealth -= monsterType == 0 ? snakeElectricDamage(strangth) : strangth;
    runOrDead = false;
}

}  // namespace arcwood
