#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Flees while the hero is near and turns its facing object toward the hero. In its one-shot
/// form it fires a single shot against its gun's up direction when the hero comes near, then
/// removes itself (without touching the live-enemy counter).
class enamyRun : public platform::Behaviour {
    ARCWOOD_COMPONENT(enamyRun);

    platform::ObjectRef player;
    /// Flight speed of this instance, units per second.
    float moveSpeed = 0.0f;
    platform::ObjectRef faceing;
    /// Flipped on entering a "Left" area; leaving does not flip it back.
    platform::ObjectRef aim;
    /// The hero is near below this distance.
    float runingDistens = 0.0f;
    platform::ObjectRef gun;
    platform::Template bullet;
    /// True for the one-shot form.
    bool gunObject = false;

    void physicsTick() override;
    void contactBegin(platform::Object& other) override;

private:
    void oneShot();

    platform::Vec2 movement{0.0f};
    float bulletSpeed = 0.0f;
};

}  // namespace arcwood
