#pragma once
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/content/Describe.hpp"
#include "platform/core/Math.hpp"

class b2Body;

namespace platform {

class Collider;
class PhysicsWorld;

/// A rigid body in the 2D physics world. Only the rotation about the depth axis reaches Box2D.
/// Colliders on an object without a RigidBody get a hidden body of their own that follows the object.
class RigidBody : public Component {
    ARCWOOD_COMPONENT(RigidBody);

private:
    friend class PhysicsWorld;
    // What every physics step reads and writes comes first, beside the component's own fields,
    // so that the world's passes over its bodies touch few cache lines of each.
    b2Body* body_ = nullptr;
    Vec2 velocity_{0.0f};
    Vec2 pendingForce_{0.0f};

public:
    // Used by the physics world at each step.
    std::uint32_t syncedVersion = 0;
    std::uint32_t proxyIndex = 0;  // its place in the world's table while tracked
    float syncedAngle = 0.0f;
    /// Where the body was when the last physics step began (after any teleport), for drawing between steps.
    Vec2 stepStart{0.0f};
    bool hidden = false;

    /// "dynamic", "kinematic" or "static".
    std::string bodyType = "dynamic";
    float mass = 1.0f;
    float linearDrag = 0.0f;
    float angularDrag = 0.05f;
    float gravityScale = 1.0f;
    bool freezeRotation = false;

    /// The body's velocity in units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    /// Adds a force that acts during the next physics step (continuous-force mode).
    void addForce(Vec2 f) {
        // Checked here, as behaviours push every step; a refusal is logged out of line.
        if (std::fabs(f.x) <= largestForce && std::fabs(f.y) <= largestForce)
            pendingForce_ += f;
        else
            refuseForce(f);
    }
    /// The force waiting for the next step.
    Vec2 pendingForce() const { return pendingForce_; }

    void onLiveChanged(bool live) override;
    void onRemove() override;

    // Used by the physics world and the colliders.
    b2Body* body() const { return body_; }
    void createBody(bool hiddenForCollider);
    void destroyBody();
    void applyPendingForce(PhysicsWorld& w);
    /// Before a step: a velocity assigned through the description (a script's "set") reaches the body.
    void pushVelocity(PhysicsWorld& w);
    /// After a step: the described velocity (dumped, assignable) follows the body's.
    void pullVelocity();
    void refreshMass();

private:
    /// PhysicsWorld::largestForce, which this header cannot see.
    static constexpr float largestForce = 1e9f;
    void refuseForce(Vec2 f);
};

}  // namespace platform
