/*
 * Keeps the view's centre and adds a fading shake to it. begin takes the object's position and the
 * trigger count; lateTick then compares the count with the last one seen, restarts the shake on a
 * rise and works out this frame's offset, leaving at_ alone.
 */
#include "platform/view/Camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/view/Animator.hpp"
#include "platform/core/Engine.hpp"

namespace platform {

namespace {
constexpr float pi = 3.14159265358979f;
}  // namespace

ARCWOOD_REGISTER(Camera);

void Camera::describe(Describer<Camera>& d) {
    d.field("rideWith", &Camera::rideWith)
        .field("betweenSteps", &Camera::betweenSteps)
        .field("height", &Camera::height)
        .nonNegative("height")
        .bounded("height", 1000.0)
        .field("shakeTrigger", &Camera::shakeTrigger)
        .field("shakeSeconds", &Camera::shakeSeconds)
        .nonNegative("shakeSeconds")
        .bounded("shakeSeconds", 60.0)
        .field("shakeUnits", &Camera::shakeUnits)
        .bounded("shakeUnits", 1000.0)
        .runtime("at", &Camera::at_)
        .runtime("shake", &Camera::shake_)
        .runtime("shakeLeft", &Camera::shakeLeft_)
        .runtime("clock", &Camera::clock_)
        .runtime("shakesSeen", &Camera::shakesSeen_);
}

std::int32_t Camera::shakeCount() const {
    if (shakeTrigger.empty()) return 0;
    const Animator* a = object().find<Animator>();
    return a ? a->triggerCount(shakeTrigger) : 0;
}

void Camera::begin() {
    at_ = Vec2(object().position());
    // The count the animator starts with is no shake.
    shakesSeen_ = shakeCount();
}

void Camera::lateTick() {
    const float unscaled = engine().time.unscaledDeltaTime;
    // A negative or non-finite frame time counts as 0; a NaN would otherwise stay in clock_ for
    // good.
    const float seconds = std::isfinite(unscaled) ? std::max(unscaled, 0.0f) : 0.0f;
    const std::int32_t count = shakeCount();
    // A new firing sets the time back to full instead of adding to it, and several firings within
    // one frame make one shake.
    if (count > shakesSeen_) shakeLeft_ = shakeSeconds;
    shakesSeen_ = count;
    // Both swings repeat every 2 pi seconds; wrapping keeps a long session's clock precise.
    clock_ = std::fmod(clock_ + seconds, 2.0f * pi);
    shake_ = Vec2(0.0f);
    if (shakeLeft_ > 0.0f && shakeSeconds > 0.0f) {
        // With 0.22 units over 0.3 seconds, 0.15 seconds left give a strength of 0.11.
        const float strength = shakeUnits * (shakeLeft_ / shakeSeconds);
        // 71 and 53 are whole numbers, so neither swing jumps when clock_ wraps at 2 pi.
        shake_ = strength * Vec2(std::sin(clock_ * 71.0f), std::cos(clock_ * 53.0f));
    }
    // Counted down after the offset is made, so a shake's first frame has full strength.
    shakeLeft_ = std::max(0.0f, shakeLeft_ - seconds);
}

}  // namespace platform
