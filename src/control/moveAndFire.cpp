#include "control/moveAndFire.hpp"

#include <cmath>

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(moveAndFire);

void moveAndFire::describe(platform::Describer<moveAndFire>& d) {
    d.runtime("waitTime", &moveAndFire::waitTime)
        .field("startWaitTime", &moveAndFire::startWaitTime)
        .runtime("anim", &moveAndFire::anim)
        .runtime("dirX", &moveAndFire::dirX)
        .field("moveSpeed", &moveAndFire::moveSpeed)
        .field("jumpForce", &moveAndFire::jumpForce)
        .statik("speed", &moveAndFire::speed)
        .runtime("rb", &moveAndFire::rb)
        .field("jump", &moveAndFire::jump)
        .field("fire", &moveAndFire::fire)
        .runtime("facingRight", &moveAndFire::facingRight)
        .runtime("localScale", &moveAndFire::localScale)
        .field("bulletSpeed", &moveAndFire::bulletSpeed)
        .field("gun", &moveAndFire::gun)
        .field("bullet", &moveAndFire::bullet)
        .operation("DoJump", &moveAndFire::DoJump);
}

void moveAndFire::begin() {
    waitTime = startWaitTime;
    if (auto* animator = object().find<platform::Animator>()) anim = platform::refTo(*animator);
    if (auto* body = object().find<platform::RigidBody>()) rb = platform::refTo(*body);
    localScale = object().localScale();
    // Nothing in the game sets the shared speed yet, so the configured running speed stays
    // until something does; replacing it with 0 would leave the hero unable to run.
    if (speed != 0.0f) moveSpeed = speed;
}

void moveAndFire::tick() {
    countDownLockout();
    if (!fire && platform::input().pressedThisFrame(platform::VirtualButton::Fire1)) {
        fire = true;
        Fire();
        // A firing frame advances the countdown twice.
        countDownLockout();
    }
    dirX = platform::input().axis(platform::Axis::Horizontal);
    if (platform::input().pressedThisFrame(platform::VirtualButton::Jump)) DoJump();
    anim->setFloat("Speed", std::abs(dirX));
    // "isJump" shows jump as it stood before this frame's velocity test.
    anim->setBool("isJump", jump);
    const float vy = rb->velocity().y;
    if (vy > 0.0f) jump = true;
    if (vy == 0.0f) jump = false;
}

void moveAndFire::physicsTick() { rb->setVelocity(platform::Vec2(moveSpeed * dirX, rb->velocity().y)); }

void moveAndFire::lateTick() { CheckWhereToFace(); }

void moveAndFire::DoJump() {
    if (rb->velocity().y == 0.0f)
        rb->addForce(platform::Vec2(0.0f, jumpForce));
    else
        jump = true;
}

void moveAndFire::countDownLockout() {
    // Each restart of the countdown reopens the lockout, whether or not the hero fired.
    if (waitTime <= 0.0f) {
        fire = false;
        waitTime = startWaitTime;
    } else {
        waitTime -= platform::time().deltaTime;
    }
}

void moveAndFire::Fire() {
    platform::Object& muzzle = gun.get();
    platform::ObjectRef shot = platform::engine().spawn(bullet, muzzle.position(), muzzle.rotation());
    const platform::Vec3 up = muzzle.up();
    shot->get<platform::RigidBody>().addForce(platform::Vec2(up.x * bulletSpeed, up.y * bulletSpeed));
}

void moveAndFire::CheckWhereToFace() {
    if (dirX > 0.0f) facingRight = true;
    if (dirX < 0.0f) facingRight = false;
    if ((facingRight && localScale.x < 0.0f) || (!facingRight && localScale.x > 0.0f)) localScale.x = -localScale.x;
    object().setLocalScale(localScale);
}

}  // namespace arcwood
