#include "control/fireType.hpp"

#include "control/obgectDestroer.hpp"
#include "hero/mana.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GuardedStep.hpp"
#include "platform/physics/RigidBody.hpp"

namespace arcwood {

ARCWOOD_REGISTER(fireType);

void fireType::describe(platform::Describer<fireType>& d) {
    d.field("hs", &fireType::hs)
        .field("timer", &fireType::timer)
        .field("scandryTimer", &fireType::scandryTimer)
        .field("gun", &fireType::gun)
        .field("bullet", &fireType::bullet)
        .field("bulletSpeed", &fireType::bulletSpeed)
        .field("scanderBullet", &fireType::scanderBullet)
        .field("scanderyBulletSpeed", &fireType::scanderyBulletSpeed)
        .field("switchWapen", &fireType::switchWapen)
        .field("switchOrNot", &fireType::switchOrNot)
        .runtime("useTimer", &fireType::useTimer)
        .runtime("scandryUseTimer", &fireType::scandryUseTimer)
        .operation("Fire", &fireType::Fire)
        .operation("ScanderyFire", &fireType::ScanderyFire)
        .operation("Switch", &fireType::Switch);
}

namespace {

constexpr std::int32_t weaponKinds = 4;
constexpr float secondaryCost = 10.0f;

// With a cooldown length of 0 the fraction is 0 / 0; the weapon is always ready then, so the bar
// shows full instead of handing the image a NaN.
float barFraction(float timer, float length) { return length == 0.0f ? 1.0f : timer / length; }

// The template and force are read by the caller first, so a kind beyond a short list fails the
// call before anything is spawned.
void shoot(const platform::Template& shot, float speed, const platform::ObjectRef& gun) {
    const platform::Object& muzzle = gun.get();
    const platform::Vec3 up = muzzle.up();
    const platform::ObjectRef copy = platform::engine().spawn(shot, muzzle.position(), muzzle.rotation());
    copy->get<platform::RigidBody>().addForce(platform::Vec2(up.x, up.y) * speed);
}

}  // namespace

void fireType::begin() {
    if (auto* image = switchWapen[0]->find<platform::Image>()) useTimer = platform::refTo(*image);
    if (auto* image = switchWapen[1]->find<platform::Image>()) scandryUseTimer = platform::refTo(*image);
    switchWapen[0]->setActive(true);
    switchWapen[1]->setActive(false);
}

void fireType::tick() {
    // The bars show the timers as they stood before this frame's increase.
    drawBars();
    growTimers();
}

void fireType::drawBars() {
    const float length = obgectDestroer::useTimer;
    // A missing bar fails only its own drawing (logged once); the cooldowns go on without it.
    platform::runGuardedStep(*this, "tick", [&] { useTimer->setFillAmount(barFraction(timer, length)); });
    platform::runGuardedStep(*this, "tick", [&] { scandryUseTimer->setFillAmount(barFraction(scandryTimer, length)); });
}

void fireType::growTimers() {
    // Scaled delta time: cooldowns stop while paused or dead.
    timer += platform::time().deltaTime;
    scandryTimer += platform::time().deltaTime;
    // A changed cooldown length moves the caps at once, also for a resting timer.
    if (timer >= obgectDestroer::useTimer) timer = obgectDestroer::useTimer;
    if (scandryTimer >= obgectDestroer::useTimer) scandryTimer = obgectDestroer::useTimer;
}

void fireType::Fire() {
    for (std::int32_t k = 0; k < weaponKinds; ++k) {
        if (hs->wapenType == k && timer >= obgectDestroer::useTimer) {
            shoot(bullet[k], bulletSpeed[k], gun);
            timer = 0.0f;
        }
    }
}

void fireType::ScanderyFire() {
    for (std::int32_t k = 0; k < weaponKinds; ++k) {
        if (hs->scanderyWapenType == k && scandryTimer >= obgectDestroer::useTimer && mana::MP >= secondaryCost) {
            shoot(scanderBullet[k], scanderyBulletSpeed[k], gun);
            scandryTimer = 0.0f;
            mana::MP -= secondaryCost;
        }
    }
}

void fireType::Switch() {
    // The swap follows the flag, not what is shown: the first press from the start keeps the
    // primary control and only sets the flag.
    if (switchOrNot) {
        switchWapen[0]->setActive(false);
        switchWapen[1]->setActive(true);
        switchOrNot = false;
    } else {
        switchWapen[0]->setActive(true);
        switchWapen[1]->setActive(false);
        switchOrNot = true;
    }
}

}  // namespace arcwood
