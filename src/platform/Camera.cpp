/*
 * Registers the camera marker with its single content field, `rideWith`.
 */
#include "platform/Camera.hpp"

namespace platform {

ARCWOOD_REGISTER(Camera);

void Camera::describe(Describer<Camera>& d) { d.field("rideWith", &Camera::rideWith); }

}  // namespace platform
