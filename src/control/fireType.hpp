#pragma once
#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"
#include "platform/widgets/Image.hpp"

namespace arcwood {

/// The hero's primary and secondary weapons: shots, the two cooldown timers and bars, and the swap
/// of the on-screen weapon controls. The cooldown length is obgectDestroer::useTimer.
class fireType : public platform::Behaviour {
    ARCWOOD_COMPONENT(fireType);

    platform::Ref<heroStats> hs;
    /// Seconds since the last primary shot, capped at the cooldown length.
    float timer = 0.0f;
    /// Seconds since the last secondary shot, capped likewise.
    float scandryTimer = 0.0f;
    /// The muzzle: shots start at its position and rotation and fly along its up direction.
    platform::ObjectRef gun;
    /// Primary shot template per weapon kind 0..3.
    platform::List<platform::Template> bullet;
    /// Secondary shot template per weapon kind 0..3.
    platform::List<platform::Template> scanderBullet;
    /// Element 0 is the primary weapon's control (with its cooldown bar), element 1 the secondary's.
    platform::List<platform::ObjectRef> switchWapen;
    bool switchOrNot = false;

    void begin() override;
    void tick() override;
    /// Primary shot, if the primary cooldown is over.
    void Fire();
    /// Secondary shot for 10 MP, if its cooldown is over and the mana is there.
    void ScanderyFire();
    /// Swaps the shown weapon control.
    void Switch();

private:
    void drawBars();
    void growTimers();

    platform::List<float> bulletSpeed;
    platform::List<float> scanderyBulletSpeed;
    /// Not the cooldown length: the image of the primary cooldown bar.
    platform::Ref<platform::Image> useTimer;
    platform::Ref<platform::Image> scandryUseTimer;
};

}  // namespace arcwood
