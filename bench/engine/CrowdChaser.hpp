#pragma once
#include <cstdint>

#include "platform/content/Describe.hpp"
#include "platform/physics/RigidBody.hpp"

namespace bench {

/// One of the crowd: chases a waypoint that circles the origin at the distance where the chaser
/// started (clockwise or not, by `turn`), pushing its body every step; turns its gun along its
/// velocity every frame, and counts the trigger contacts it hears.
class CrowdChaser : public platform::Behaviour {
    ARCWOOD_COMPONENT(CrowdChaser);

    float force = 4.0f;
    /// 1 anticlockwise, -1 clockwise.
    float turn = 1.0f;

    void begin() override;
    void physicsTick() override;
    void tick() override;
    void contactBegin(platform::Object& other) override;
    void contactEnd(platform::Object& other) override;

    /// Contacts heard by all chasers since the counters were last cleared (each contact twice).
    static inline std::int64_t begun = 0;
    static inline std::int64_t ended = 0;

private:
    platform::Ref<platform::RigidBody> body;
    platform::ObjectRef gun;
    float radius = 0.0f, phase = 0.0f;
};

/// The waypoint's speed along its circle, units per second.
constexpr float waypointSpeed = 2.0f;

/// The force a chaser at `from` pushes with towards `to`: `force` along the direction, none on top of it.
platform::Vec2 chaseForce(platform::Vec2 from, platform::Vec2 to, float force);
/// Where the waypoint of a chaser that started at `radius` and angle `phase` stands after `seconds`.
platform::Vec2 waypointAt(float radius, float phase, float turn, float seconds);

}  // namespace bench
