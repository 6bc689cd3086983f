#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/content/Describe.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/PhysicsWorld.hpp"

class b2Fixture;

namespace platform {

class RigidBody;

/// A box or circle collider, solid or a trigger area. Without a RigidBody on its object it is
/// static: it gets a hidden kinematic body that follows the object's transform.
class Collider : public Component {
    ARCWOOD_COMPONENT(Collider);

    /// "box" or "circle".
    std::string shape = "box";
    Vec2 size{1.0f, 1.0f};
    float radius = 0.5f;
    Vec2 offset{0.0f, 0.0f};
    bool isTrigger = false;
    float density = 1.0f;
    float friction = 0.2f;

    void onLiveChanged(bool live) override;
    void onRemove() override;
    /// Rebuilds the fixture after a change of shape, size or trigger flag.
    void refresh();
    /// Attaches the fixture to the object's body, if the collider is live.
    void attach();
    /// Called by a body that is about to die and takes its fixtures with it.
    void forgetFixture();

private:
    void detach();
    b2Fixture* fixture_ = nullptr;
    // What the fixture's user data points at: a fixture never outlives its collider (detach,
    // forgetFixture), and a pointer fits Box2D's user data on every target, unlike a 64-bit id.
    PhysicsWorld::FixtureOwner fixtureOwner_;
    std::unique_ptr<RigidBody> ownedBody_;
};

}  // namespace platform
