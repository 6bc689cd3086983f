#pragma once
#include <string>

#include "platform/content/Describe.hpp"

namespace platform {

/// The view of the world: where it looks, how much it shows and how far a shake throws it. The
/// front end draws the scene through the first live Camera; a scene without one shows the world
/// about its origin with no ground grid.
///
/// The behaviours that move the camera place the view each frame (`placeAt`); without them it
/// stays where the object stood when the Camera began. An Animator on the same object starts a
/// shake each time its trigger `shakeTrigger` fires: the view swings up to `shakeUnits` away,
/// dying down over `shakeSeconds` of unscaled time, so it runs down in a paused game too.
///
/// With `betweenSteps`, bodies moved by physics are drawn where they are between two physics
/// steps (the frame's share of the step), so a fast hero does not judder when frames and steps do
/// not line up; the view rides with `rideWith` (the object it follows) the same way.
class Camera : public Behaviour {
    ARCWOOD_COMPONENT(Camera);

    ObjectRef rideWith;
    bool betweenSteps = false;
    /// World units from the bottom of the view to its top; 0 keeps the player's setting.
    float height = 0.0f;
    std::string shakeTrigger;
    float shakeSeconds = 0.3f;
    float shakeUnits = 0.22f;

    /// Centres the view on a point of the world.
    void placeAt(Vec2 centre) { at_ = centre; }
    /// Where the view is centred before the shake.
    Vec2 at() const { return at_; }
    /// How far the shake throws the view this frame.
    Vec2 shakeOffset() const { return shake_; }
    /// Unscaled seconds of shake left.
    float shakeLeft() const { return shakeLeft_; }

    void begin() override;
    void lateTick() override;

private:
    Vec2 at_{0.0f};
    Vec2 shake_{0.0f};
    float shakeLeft_ = 0.0f;
    /// Unscaled seconds since the Camera began: the shake's swing runs on it.
    float clock_ = 0.0f;
    /// The trigger's count as last seen; only a rise starts a shake.
    std::int32_t shakesSeen_ = 0;

    std::int32_t shakeCount() const;
};

}  // namespace platform
