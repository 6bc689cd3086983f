/*
 * Spawns random enemies around a centre while the hero is in the trigger area and the live count
 * is below the cap. The contact handlers only set `respownON`, which tick reads; the difficulty
 * ramp runs whether or not the hero is there. The live counter and the chase speed are static, so
 * spawner areas share them, while each has its own cap and ramp clock.
 */
#include "enemies/respwon.hpp"

#include "enemies/enamyfollow.hpp"
#include "enemies/enemyMotion.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(respwon);

void respwon::describe(platform::Describer<respwon>& d) {
    d.field("responerObject", &respwon::responerObject)
        .field("enamy", &respwon::enamy)
        .minLength("enamy", 1)
        .runtime("responer", &respwon::responer)
        .runtime("rondx", &respwon::rondx)
        .runtime("rondy", &respwon::rondy)
        .runtime("rondomMonster", &respwon::rondomMonster)
        .field("spownRate", &respwon::spownRate)
        .field("nextSpown", &respwon::nextSpown)
        .field("spownNow", &respwon::spownNow)
        .field("respownON", &respwon::respownON)
        .field("responsesTime", &respwon::responsesTime)
        .statik("spownMax", &respwon::spownMax);
}

void respwon::begin() {
    // Replaces the configured cap, so spawning starts from 10 until the ramp raises it.
    spownNow = 10.0f;
    enamyfollow::moveSpeed = 2.0f;
}

void respwon::tick() {
    if (respownON) spawning();
    difficultyRamp();
}

void respwon::spawning() {
    if (spownMax < spownNow) {
        if (static_cast<float>(platform::time().timeSinceStart) > nextSpown) spawnOne();
    } else {
        // Time spent full is taken off the wait as well, so it counts twice toward the next spawn.
        nextSpown -= platform::time().deltaTime;
    }
}

void respwon::spawnOne() {
    auto& engine = platform::engine();
    nextSpown = static_cast<float>(platform::time().timeSinceStart) + spownRate;
    rondx = engine.random.range(-20.0f, 20.0f);
    rondy = engine.random.range(-20.0f, 20.0f);
    rondomMonster = engine.random.range(0, enamy.size());
    const platform::Vec3 centre = responerObject->position();
    // `rondy` comes from a range symmetric about 0, so subtracting it spreads spawns just as
    // adding would.
    responer = platform::Vec3(centre.x + rondx, centre.y - rondy, 0.0f);
    engine.spawn(enamy[rondomMonster], responer, platform::identityRotation());
    spownMax += 1.0f;
}

// The tests run in rising order and later ones overwrite earlier ones: at 70 s the speed is set to
// 3 and then to 4. From 120 s the clock stops, but the last values are still written each tick.
void respwon::difficultyRamp() {
    const float t = responsesTime;
    if (t >= 30.0f) {
        spownNow = 15.0f;
        enamyfollow::moveSpeed = 3.0f;
    }
    if (t >= 60.0f) {
        spownNow = 15.0f;
        enamyfollow::moveSpeed = 4.0f;
    }
    if (t >= 120.0f) {
        spownNow = 20.0f;
        enamyfollow::moveSpeed = 5.0f;
    } else {
        responsesTime += platform::time().deltaTime;
    }
}

void respwon::contactBegin(platform::Object& other) {
    if (other.tag == heroTag) respownON = true;
}

void respwon::contactEnd(platform::Object& other) {
    if (other.tag == heroTag) respownON = false;
}

}  // namespace arcwood
