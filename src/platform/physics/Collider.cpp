/*
 * Keeps at most one Box2D fixture in step with a collider's liveness. attach scales and checks the
 * fields, then builds the fixture on the object's RigidBody, or on a private body if it has none;
 * detach undoes this. Field changes do not reach an existing fixture, so refresh must rebuild it.
 */
#include "platform/physics/Collider.hpp"

#include <box2d/box2d.h>
#include <cmath>

#include "platform/core/Engine.hpp"
#include "platform/physics/PhysicsLimits.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"

namespace platform {

ARCWOOD_REGISTER(Collider);

void Collider::describe(Describer<Collider>& d) {
    d.field("shape", &Collider::shape)
        .field("size", &Collider::size)
        .field("radius", &Collider::radius)
        .field("offset", &Collider::offset)
        .field("isTrigger", &Collider::isTrigger)
        .field("density", &Collider::density)
        .field("friction", &Collider::friction);
    // The offset is bounded but may be negative, so it appears only in the second list.
    physicsLimits(d, {"size", "radius", "density", "friction"}, {"size", "radius", "offset", "density", "friction"});
}

void Collider::attach() {
    if (fixture_ || !isLive()) return;
    Object& o = object();
    RigidBody* rb = o.find<RigidBody>();
    if (rb && !rb->body()) return;  // the body attaches its colliders when it is created
    const Vec3 scale = o.lossyScale();
    // A mirrored object has a negative scale, and sizes must stay positive.
    const Vec2 s(std::fabs(scale.x), std::fabs(scale.y));
    PhysicsWorld& w = Engine::of(o).physics();
    // Scaled, a shape may still grow past what Box2D's mass computation holds.
    const float extent = shape == "circle" ? radius * std::max(s.x, s.y) : std::max(size.x * s.x, size.y * s.y);
    if (!w.accepts(o, "the collider's size", extent) || !w.accepts(o, "the collider's offset", offset * s) ||
        !w.accepts(o, "the collider's density", density) || !w.accepts(o, "the collider's friction", friction) ||
        density < 0.0f)
        return;
    if (!rb) {
        // The RigidBody object is made once and reused; detach destroys only its Box2D body.
        if (!ownedBody_) {
            ownedBody_ = std::make_unique<RigidBody>();
            ownedBody_->owner_ = o.id();
        }
        ownedBody_->createBody(true);
        rb = ownedBody_.get();
        if (!rb->body()) return;
    }
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (shape == "circle") {
        circle.m_radius = std::max(radius * std::max(s.x, s.y), 0.001f);
        circle.m_p.Set(offset.x * s.x, offset.y * s.y);
        def.shape = &circle;
    } else {
        // SetAsBox takes half extents, so width 2 under scale 3 passes 3; the 0.001 floor keeps a
        // zero size from giving a degenerate box.
        box.SetAsBox(std::max(size.x * s.x * 0.5f, 0.001f), std::max(size.y * s.y * 0.5f, 0.001f),
                     b2Vec2(offset.x * s.x, offset.y * s.y), 0.0f);
        def.shape = &box;
    }
    def.isSensor = isTrigger;
    def.density = density;
    def.friction = friction;
    fixtureOwner_ = {id(), objectRef().id()};
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&fixtureOwner_);
    fixture_ = rb->body()->CreateFixture(&def);
    if (rb != ownedBody_.get()) rb->refreshMass();
}

void Collider::detach() {
    if (!fixture_) return;
    b2Fixture* f = fixture_;
    // Cleared first, so the collider no longer holds the fixture while the contact callbacks run.
    fixture_ = nullptr;
    // Destroying the fixture ends its contacts; the listener records those ends.
    f->GetBody()->DestroyFixture(f);
    if (ownedBody_) ownedBody_->destroyBody();
}

void Collider::refresh() {
    detach();
    attach();
}

// The dying body destroys the fixture itself; with the pointer cleared, a later detach does
// nothing.
void Collider::forgetFixture() { fixture_ = nullptr; }

void Collider::onLiveChanged(bool live) {
    if (live)
        attach();
    else
        detach();
}

void Collider::onRemove() { detach(); }

}  // namespace platform
