#pragma once
#include "enemies/enamySnik.hpp"
#include "enemies/snikShot.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Works the switches that the snake's parts leave to content. While the snake lives it turns each
/// part's fire switch `one` on for a single physics step every `fireEvery` seconds (and lets a hit
/// part shoot again). Once the shared snake health it has seen above 0 falls to 0 or below, the
/// parts stop hurting and shooting, the head's drop switch `dropMony` is on for exactly one of its
/// ticks (one drop of its coins), and then the tail's `destroyAllChack` removes the whole snake:
/// its `destroyAll` is pointed at the object these switches sit on, the root of every part.
class snakeSwitches : public platform::Behaviour {
    ARCWOOD_COMPONENT(snakeSwitches);

    /// Every part that shares the snake's health; the first drops the coins.
    platform::List<platform::Ref<enamySnik>> parts;
    /// The tail, whose removal switch takes the snake away.
    platform::Ref<snikShot> tail;
    /// Seconds between shots of every part; 0 or less: the snake never shoots.
    float fireEvery = 0.0f;

    void tick() override;
    void physicsTick() override;

private:
    void die();

    bool seenAlive = false;
    // 0 alive, 1 the drop switch is on, 2 removing.
    int stage = 0;
    float fireTimer = 0.0f;
    bool firing = false;
};

}  // namespace arcwood
