#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// A chaser: walks onto the hero at the shared chase speed and keeps its gun pointed at the hero.
class enamyfollow : public platform::Behaviour {
    ARCWOOD_COMPONENT(enamyfollow);

    /// The hero; replaced in begin by the object tagged "Player".
    platform::ObjectRef player;
    platform::ObjectRef gun;
    /// Flipped on entering and on leaving a "Left" area.
    platform::ObjectRef aim;

    /// The chase speed of every chaser, units per second; set by the spawner areas and their ramp.
    static inline float moveSpeed = 0.0f;

    void begin() override;
    void tick() override;
    void contactBegin(platform::Object& other) override;
    void contactEnd(platform::Object& other) override;

private:
    platform::Vec2 movement{0.0f};
};

}  // namespace arcwood
