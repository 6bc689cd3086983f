#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// On a coin: flies it toward the hero (the object tagged "Player") from any distance.
class coinsMagnet : public platform::Behaviour {
    ARCWOOD_COMPONENT(coinsMagnet);

    /// Flight speed toward the hero, in units per second.
    float moveSpeed = 0.0f;

    void begin() override;
    void tick() override;

private:
    /// The hero's placement, taken in begin from the object tagged "Player".
    platform::ObjectRef player;
};

}  // namespace arcwood
