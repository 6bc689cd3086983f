#pragma once
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Math.hpp"

class b2World;
class b2Body;

namespace platform {

class Engine;
class Object;
class RigidBody;

/// The 2D physics world over Box2D. Contacts are recorded while the world steps and handed to
/// the frame loop afterwards, because Box2D forbids changing bodies inside its callbacks.
class PhysicsWorld {
public:
    /// What a fixture's user data points at: its collider and the collider's object, so that a
    /// contact names both without looking either up while the world steps.
    struct FixtureOwner {
        SlotId collider, object;
    };
    struct ContactEvent {
        SlotId objectA, objectB;
        bool began;
    };

    /// The largest length, position, speed, mass, density or drag physics is handed: past it the
    /// masses and inertias Box2D computes leave the range of a float.
    static constexpr float largestValue = 1e6f;
    /// The largest force a step may apply.
    static constexpr float largestForce = 1e9f;

    PhysicsWorld();
    ~PhysicsWorld();

    /// Whether both numbers are finite and within ±limit (NaN fails both comparisons, so it is
    /// refused with the infinities).
    static bool isWithin(Vec2 v, float limit) { return std::fabs(v.x) <= limit && std::fabs(v.y) <= limit; }
    /// Whether every number is finite and within ±limit. When not, the call that would hand it to
    /// Box2D fails instead: this logs one error naming the object and what was refused.
    bool accepts(const Object& o, const char* what, Vec2 value, float limit = largestValue) {
        return isWithin(value, limit) || refuse(o, what, value, limit);
    }
    bool accepts(const Object& o, const char* what, float value, float limit = largestValue) {
        return accepts(o, what, Vec2(value, 0.0f), limit);
    }
    /// As above, naming the object of `c`, which is looked up only to report a refusal.
    bool accepts(const Component& c, const char* what, Vec2 value, float limit = largestValue) {
        return isWithin(value, limit) || refuse(c.object(), what, value, limit);
    }

    /// World gravity in units per second squared.
    void setGravity(Vec2 g);
    /// Moves teleported bodies to their objects, steps the world, writes bodies back to their objects.
    void step(float seconds);
    /// The objects whose colliders (trigger areas too) overlap the box of half size `reach`
    /// around `centre`, each once, in the order the world finds them.
    std::vector<SlotId> objectsNear(Vec2 centre, float reach);
    /// Whether a solid collider (not a trigger area) lies on the segment between two points;
    /// the colliders of the objects in `ignore` (the one looking, say) do not count.
    bool isBlocked(Vec2 from, Vec2 to, const std::vector<SlotId>& ignore);
    /// The contacts that began or ended since the last call, in the order Box2D reported them.
    std::vector<ContactEvent>& events() { return events_; }

    // Used by RigidBody and Collider.
    b2World& world() { return *world_; }
    /// Adds a body that has its Box2D body to the passes of every step; `o` is its object.
    void track(RigidBody& body, Object& o);
    /// Takes a body out of the passes before its Box2D body goes, in constant time.
    void untrack(RigidBody& body);
    void record(const ContactEvent& e) { events_.push_back(e); }
    int bodyCount() const { return static_cast<int>(bodies_.size() - removedBodies_); }

private:
    class Listener;
    bool refuse(const Object& o, const char* what, Vec2 value, float limit);
    /// A tracked body with what each step reads beside it, so the passes look nothing up.
    // Its place in the table is its Box2D body's user data, so that a contact finds the
    // objects on both sides in Box2D's memory and this table, which the step has at hand.
    struct BodyProxy {
        RigidBody* rigid;  // null once untracked, until the table is compacted
        b2Body* body;
        Object* object;  // objects keep their address while they exist
        SlotId objectId;
    };
    /// The object of a body's fixture: both belong to one object.
    SlotId objectOf(b2Body& body) const;
    void compactBodies();
    void prefetchAhead(std::size_t i) const;
    void pushTeleports();
    void pullPositions();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    // Every body with a Box2D body, in the order they were made: the passes keep that order, so
    // runs repeat. Removal leaves a hole that the next step closes up.
    std::vector<BodyProxy> bodies_;
    std::size_t removedBodies_ = 0;
    std::vector<ContactEvent> events_;
    std::set<std::string> refused_;  // messages already logged
};

}  // namespace platform
