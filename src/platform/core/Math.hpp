#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
/// An RGBA colour with channels in 0..1.
using Color = glm::vec4;

/// The identity rotation.
inline Quat identityRotation() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

/// Shortest-arc rotation taking (0, 1, 0) to `up`; 180 degrees about z when `up` points straight down.
/// A zero `up` gives nullopt-like behaviour via `ok == false` so callers keep their rotation.
Quat rotationFromUp(Vec3 up, bool& ok);

/// Look rotation: local z along `forward`, local x along normalise(upHint x z), local y = z x x.
Quat lookRotation(Vec3 forward, Vec3 upHint);

/// Rotation of `degrees` about the depth axis.
Quat rotationAboutZ(float degrees);

/// The rotation's angle about the depth axis, in degrees, for rotations that lie in the play plane.
float zAngleDegrees(const Quat& q);

/// The shared movement step of chasing, fleeing, patrolling and homing: moves `current` toward
/// `target` by at most `maxStep` (a negative step moves away). Lands on the target when within reach.
Vec3 stepToward(Vec3 current, Vec3 target, float maxStep);

}  // namespace platform
