#pragma once
#include "platform/view/Animator.hpp"
#include "platform/content/Describe.hpp"
#include "platform/physics/RigidBody.hpp"

namespace arcwood {

/// Side-view hero: runs on the "Horizontal" axis, jumps on "Jump" while standing still
/// vertically, fires on "Fire1" at most once per lockout period, and mirrors its scale to face
/// the running direction.
class moveAndFire : public platform::Behaviour {
    ARCWOOD_COMPONENT(moveAndFire);

private:
    /// Fire-lockout countdown in seconds.
    float waitTime = 0.0f;

public:
    /// Period of the fire-lockout countdown.
    float startWaitTime = 0.0f;

private:
    platform::Ref<platform::Animator> anim;
    /// This frame's "Horizontal" axis value.
    float dirX = 0.0f;

public:
    float moveSpeed = 0.0f;
    float jumpForce = 700.0f;
    /// The running speed, when something sets it; 0 at process start.
    static inline float speed = 0.0f;

private:
    platform::Ref<platform::RigidBody> rb;

public:
    /// Rising, or tried to jump in the air.
    bool jump = false;
    /// The fire lockout is closed.
    bool fire = false;

private:
    bool facingRight = true;
    /// The scale taken in begin, its x sign set by the facing.
    platform::Vec3 localScale{1.0f};
    float bulletSpeed = 500.0f;

public:
    /// The muzzle: its position, rotation and up direction aim the shot.
    platform::ObjectRef gun;
    platform::Template bullet;

    void begin() override;
    void tick() override;
    void physicsTick() override;
    void lateTick() override;
    /// Jumps when standing still vertically; a button may call it.
    void DoJump();

private:
    void countDownLockout();
    void Fire();
    void CheckWhereToFace();
};

}  // namespace arcwood
