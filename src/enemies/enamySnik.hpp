#pragma once
#include <cstdint>

#include "hero/heroStats.hpp"
#include "platform/view/Animator.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// A snake part. All parts share one health pool; a hit also stops the part's shooting. The part
/// flees a near hero, starts its run animation once the hero has come near, shoots while its two
/// switches are on and faces the hero. Touching the hero hurts the hero and destroys the part's gun.
class enamySnik : public platform::Behaviour {
    ARCWOOD_COMPONENT(enamySnik);

    platform::Ref<heroStats> hs;
    /// Where its shots start; destroyed when the part touches the hero.
    platform::ObjectRef gun;
    std::int32_t damge = 0;
    /// The shared snake health this part's begin sets.
    std::int32_t enamyHealthAmount = 0;
    /// The drop point of the coins.
    platform::ObjectRef monaySponer;
    platform::Template drop;
    std::int32_t numOfDrop = 0;
    /// Drop switch set by content; every tick with it on (after the snake's death) drops a full numOfDrop.
    bool dropMony = false;
    bool dropOrNot = false;
    /// Removal switch set by content.
    bool dstration = false;
    /// Cleared by every hit; the part shoots only while it is set.
    bool runOrDead = true;
    /// Passed to the animation bool "snaikRun" one tick late.
    bool snikRun = false;
    /// 0: the snake's electric rule, any other: plain strength.
    std::int32_t monsterType = 0;
    platform::Template damageNum;
    platform::ObjectRef player;
    /// Flight speed, units per second.
    float moveSpeed = 0.0f;
    platform::ObjectRef faceing;
    /// Flipped on entering a "Left" area.
    platform::ObjectRef aim;
    float runingDistens = 0.0f;
    platform::Template bullet;
    /// Fire switch set by content; every physics step with it on fires a shot.
    bool one = false;

    /// The health of every snake part; each part's begin sets it to its own amount.
    static inline float enamyHealth = 0.0f;

    void begin() override;
    void tick() override;
    void physicsTick() override;
    void contactBegin(platform::Object& other) override;
    void numOfDropCou(std::int32_t count);

private:
    /// What a script or button calling numOfDropCou gets: the behaviour's own number of coins.
    void dropOwnCoins();
    void touchHero();
    void takeHit();

    platform::Ref<platform::Animator> anim;
    platform::Vec2 movement{0.0f};
    float bulletSpeed = 0.0f;
};

}  // namespace arcwood
