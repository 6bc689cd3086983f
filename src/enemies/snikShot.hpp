#pragma once
#include <cstdint>

#include "platform/view/Animator.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// A snake part that fires once whenever the hero touches it, and reacts to the death flag:
/// it switches its run animation on and drops coins on every tick while its drop switch is on.
class snikShot : public platform::Behaviour {
    ARCWOOD_COMPONENT(snikShot);

    /// Where the contact shot starts, and the drop point of the coins.
    platform::ObjectRef gun;
    platform::Template drop;
    std::int32_t numOfDrop = 0;
    /// Drop switch set by content.
    bool dropOrNot = false;
    /// Removal switch set by content: while on, `destroyAll` is destroyed.
    bool destroyAllChack = false;
    platform::ObjectRef destroyAll;
    /// Passed to the animation bool "snaikRun" one tick late.
    bool snikRun = false;
    platform::Template bullet;

    void begin() override;
    void tick() override;
    void contactBegin(platform::Object& other) override;
    void numOfDropCou(std::int32_t count);

private:
    /// What a script or button calling numOfDropCou gets: the behaviour's own number of coins.
    void dropOwnCoins();

    platform::Ref<platform::Animator> anim;
    float bulletSpeed = 0.0f;
};

}  // namespace arcwood
