/*
 * Turns directions and angles into rotations, reads an angle back, and takes bounded steps in the
 * xy plane. The functions keep no state, and degenerate directions are tested before the divisions
 * they would spoil.
 */
#include "platform/core/Math.hpp"

#include <cmath>

namespace platform {

Quat rotationFromUp(Vec3 up, bool& ok) {
    const float length = glm::length(up);
    ok = length > 0.0f && std::isfinite(length);
    if (!ok) return identityRotation();
    const Vec3 to = up / length;
    const Vec3 from(0.0f, 1.0f, 0.0f);
    const float cosine = glm::dot(from, to);
    // Here s below would be at or near zero, and the axis is divided by it.
    if (cosine <= -1.0f + 1e-7f) {
        // Straight down: the arc is not unique, so the flip is taken about the depth axis.
        return glm::angleAxis(glm::pi<float>(), Vec3(0.0f, 0.0f, 1.0f));
    }
    const Vec3 axis = glm::cross(from, to);
    // Half-angle form of the shortest arc; exact for unit vectors and stable near 0 degrees.
    const float s = std::sqrt((1.0f + cosine) * 2.0f);
    // For up = (1, 0, 0): cosine 0, axis (0, 0, -1), s about 1.414, giving w 0.707 and z -0.707, a
    // turn of -90 degrees about z.
    return glm::normalize(Quat(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

Quat lookRotation(Vec3 forward, Vec3 upHint) {
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(upHint, z);
    // A hint parallel to forward leaves no sideways direction to normalise.
    if (glm::length(x) == 0.0f) return identityRotation();
    x = glm::normalize(x);
    const Vec3 y = glm::cross(z, x);
    const glm::mat3 basis(x, y, z);
    return glm::normalize(glm::quat_cast(basis));
}

Quat rotationAboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3(0.0f, 0.0f, 1.0f)); }

// A turn by a takes up to (-sin a, cos a), hence the negated x; 90 degrees gives (-1, 0) and
// atan2(1, 0).
float zAngleDegrees(const Quat& q) {
    const Vec3 up = q * Vec3(0.0f, 1.0f, 0.0f);
    return glm::degrees(std::atan2(-up.x, up.y));
}

// The result's z is always 0. From (0, 0) toward (3, 4), a step of 2 gives (1.2, 1.6), -2 gives
// (-1.2, -1.6), and 5 or more lands on the target.
Vec3 stepToward(Vec3 current, Vec3 target, float maxStep) {
    const Vec2 delta(target.x - current.x, target.y - current.y);
    const float distance = glm::length(delta);
    if (distance == 0.0f || (maxStep >= 0.0f && distance <= maxStep)) return Vec3(target.x, target.y, 0.0f);
    const Vec2 moved = Vec2(current.x, current.y) + delta / distance * maxStep;
    return Vec3(moved.x, moved.y, 0.0f);
}

}  // namespace platform
