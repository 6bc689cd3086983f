/*
 * Steers each chaser of the crowd: the starting position fixes a circle, and every physics step
 * turns that circle and the clock into a goal and a push. The bare Box2D crowd calls the same two
 * free functions.
 */
#include "CrowdChaser.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.hpp"

namespace bench {

ARCWOOD_REGISTER(CrowdChaser);

void CrowdChaser::describe(platform::Describer<CrowdChaser>& d) {
    d.field("force", &CrowdChaser::force).field("turn", &CrowdChaser::turn);
}

platform::Vec2 chaseForce(platform::Vec2 from, platform::Vec2 to, float force) {
    const platform::Vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // For d = (3, 4) and force 4 the length is 5, giving (2.4, 3.2). A zero length would divide by
    // zero.
    return length > 0.0f ? d * (force / length) : platform::Vec2(0.0f);
}

// Below radius 1 the angle advances as if the radius were 1: at 0.5 the waypoint covers 1 unit per
// second, not 2.
platform::Vec2 waypointAt(float radius, float phase, float turn, float seconds) {
    // A little ahead of the chaser's start, so it never sits on its waypoint.
    const float angle = phase + turn * (0.3f + waypointSpeed * seconds / std::max(radius, 1.0f));
    return platform::Vec2(radius * std::cos(angle), radius * std::sin(angle));
}

void CrowdChaser::begin() {
    body = platform::refTo(object().get<platform::RigidBody>());
    // The first child serves as the gun, whatever its name.
    gun = object().child(0).ref();
    const platform::Vec3 p = object().position();
    radius = std::sqrt(p.x * p.x + p.y * p.y);
    phase = std::atan2(p.y, p.x);
}

void CrowdChaser::physicsTick() {
    const platform::Vec3 own = object().position();
    const platform::Vec2 goal = waypointAt(radius, phase, turn, platform::time().timeSinceStart);
    body->addForce(chaseForce(platform::Vec2(own), goal, force));
}

void CrowdChaser::tick() { gun->setUp(platform::Vec3(body->velocity(), 0.0f)); }

void CrowdChaser::contactBegin(platform::Object&) { ++begun; }
void CrowdChaser::contactEnd(platform::Object&) { ++ended; }

}  // namespace bench
