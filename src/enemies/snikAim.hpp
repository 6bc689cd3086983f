#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Turns its own object toward the hero every frame.
class snikAim : public platform::Behaviour {
    ARCWOOD_COMPONENT(snikAim);

    /// The hero; replaced in begin by the object tagged "Player".
    platform::ObjectRef player;

    void begin() override;
    void tick() override;

private:
    platform::Vec2 movement{0.0f};
};

}  // namespace arcwood
