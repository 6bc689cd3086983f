#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// A body segment of a long snake: it trails the segment ahead, keeping `spacing` units behind
/// it, so the body follows the way its head takes. The segment ahead is `leader`, or without one
/// the object before it among its parent's children (a snake lists its parts head first).
class snakeTrail : public platform::Behaviour {
    ARCWOOD_COMPONENT(snakeTrail);

    /// The segment ahead (or the head).
    platform::ObjectRef leader;
    float spacing = 1.0f;

    void tick() override;

private:
    platform::Object* ahead() const;
};

}  // namespace arcwood
