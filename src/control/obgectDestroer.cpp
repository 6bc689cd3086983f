#include "control/obgectDestroer.hpp"

#include "control/cam.hpp"
#include "hero/health.hpp"
#include "hero/recordMath.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GuardedStep.hpp"

namespace arcwood {

ARCWOOD_REGISTER(obgectDestroer);

void obgectDestroer::describe(platform::Describer<obgectDestroer>& d) {
    d.field("timeBtweenShots", &obgectDestroer::timeBtweenShots)
        .field("startTimeBtweenShots", &obgectDestroer::startTimeBtweenShots)
        .field("damge", &obgectDestroer::damge)
        .field("damgeOverTime", &obgectDestroer::damgeOverTime)
        .field("damgeTimer", &obgectDestroer::damgeTimer)
        .field("damgeStart", &obgectDestroer::damgeStart)
        .field("damageDuration", &obgectDestroer::damageDuration)
        .field("isTheAttackPoisen", &obgectDestroer::isTheAttackPoisen)
        .field("startUseTimer", &obgectDestroer::startUseTimer)
        .runtime("Shake", &obgectDestroer::Shake)
        .statik("stopThePosion", &obgectDestroer::stopThePosion)
        .statik("useTimer", &obgectDestroer::useTimer);
}

namespace {

constexpr std::int32_t poisonTicks = 2;

}  // namespace

void obgectDestroer::begin() {
    damgeStart = false;
    timeBtweenShots = startTimeBtweenShots;
    damgeTimer = damgeOverTime;
    // Without a shake object the poison still deals its ticks, only unshaken.
    if (platform::Object* shack = platform::engine().findWithTag("screenShack").tryGet())
        if (auto* found = shack->find<arcwood::Shake>()) Shake = platform::refTo(*found);
}

void obgectDestroer::tick() {
    // Whichever timed object ticks last sets the hero's cooldown length; it stays when they are gone.
    useTimer = startUseTimer;
    tickLife();
    tickPoison();
    // A spent object clears the effect on every tick, so a contact after its two ticks shows the
    // effect for at most one frame. "At least": a poison quicker than a frame can tick in the
    // frame of a renewed contact and count past two; it ends then too.
    if (damageDuration >= poisonTicks) {
        damgeStart = false;
        cam::boolEffact[0] = false;
    }
    if (stopThePosion) {
        damgeStart = false;
        cam::boolEffact[0] = false;
        stopThePosion = false;
    }
}

void obgectDestroer::tickLife() {
    // Removed at the end of the frame; the rest of this tick still runs.
    if (timeBtweenShots <= 0.0f)
        platform::engine().destroy(object());
    else
        timeBtweenShots -= platform::time().deltaTime;
}

void obgectDestroer::tickPoison() {
    // The countdown runs on every frame, poisoned or not.
    damgeTimer -= platform::time().deltaTime;
    if (damgeTimer <= 0.0f && damgeStart) {
        health::HP -= static_cast<float>(damge);
        damgeTimer = damgeOverTime;
        shakeCamera();
        // Saturating, so no number of renewed contacts can overflow the count.
        damageDuration = addSaturating(damageDuration, 1);
    }
}

void obgectDestroer::shakeCamera() {
    arcwood::Shake* shake = Shake.tryGet();
    if (!shake) return;
    // A shake without its animator fails only the shake; the tick is still counted.
    platform::runGuardedStep(*this, "tick", [&] { shake->CamShake(); });
}

void obgectDestroer::onRemove() {
    // An object that ends while its poison runs takes the screen effect with it, so the tint
    // does not outlive every poison (also across a scene change).
    if (damgeStart) cam::boolEffact[0] = false;
}

void obgectDestroer::contactBegin(platform::Object& other) {
    if (!isTheAttackPoisen || other.tag != "Player") return;
    // A renewed contact restarts the wait for the next tick but not the count.
    damgeTimer = damgeOverTime;
    damgeStart = true;
    cam::boolEffact[0] = true;
}

}  // namespace arcwood
