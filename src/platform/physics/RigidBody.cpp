/*
 * Keeps a Box2D body in step with a component's described fields while its object is live.
 * createBody builds the body from the object's transform and the fields, hands it to the
 * PhysicsWorld and attaches the colliders; destroyBody takes it down again. The velocity exists
 * twice, in velocity_ and in the body: pushVelocity carries an assigned value in before a step and
 * pullVelocity copies the result back after it. Out-of-range values are put to the world's accepts
 * before they reach Box2D.
 */
#include "platform/physics/RigidBody.hpp"

#include <box2d/box2d.h>

#include "platform/physics/Collider.hpp"
#include "platform/core/Engine.hpp"
#include "platform/physics/PhysicsLimits.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace platform {

ARCWOOD_REGISTER(RigidBody);

void RigidBody::describe(Describer<RigidBody>& d) {
    d.field("bodyType", &RigidBody::bodyType)
        .field("mass", &RigidBody::mass)
        .field("linearDrag", &RigidBody::linearDrag)
        .field("angularDrag", &RigidBody::angularDrag)
        .field("gravityScale", &RigidBody::gravityScale)
        .field("freezeRotation", &RigidBody::freezeRotation)
        .runtime("velocity", &RigidBody::velocity_);
    physicsLimits(d, {"mass", "linearDrag", "angularDrag"},
                  {"mass", "linearDrag", "angularDrag", "gravityScale", "velocity"});
}

namespace {
// The match is exact, and every other word, "dynamic" included, gives a dynamic body.
b2BodyType toBox2d(const std::string& type) {
    if (type == "static") return b2_staticBody;
    if (type == "kinematic") return b2_kinematicBody;
    return b2_dynamicBody;
}
// Whether physics takes a value set by a behaviour; the body's world is looked up only to report
// a refusal, since behaviours set velocities and forces every step.
bool takes(const RigidBody& rb, const char* what, Vec2 v, float limit = PhysicsWorld::largestValue) {
    return PhysicsWorld::isWithin(v, limit) || Engine::of(rb.object()).physics().accepts(rb, what, v, limit);
}

}  // namespace

Vec2 RigidBody::velocity() const {
    // With no body the stored value answers; createBody later starts the new body from it.
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return Vec2(v.x, v.y);
}

void RigidBody::setVelocity(Vec2 v) {
    if (!takes(*this, "the velocity", v)) return;
    velocity_ = v;
    if (body_) {
        body_->SetLinearVelocity(b2Vec2(v.x, v.y));
        // Box2D wakes a body by itself only for a nonzero velocity, so this covers a change to
        // zero.
        body_->SetAwake(true);
    }
}

void RigidBody::refuseForce(Vec2 f) {
    // The header repeats the constant; the build stops here if the two ever differ.
    static_assert(largestForce == PhysicsWorld::largestForce);
    takes(*this, "the force", f, PhysicsWorld::largestForce);
}

void RigidBody::applyPendingForce(PhysicsWorld& w) {
    // Returning early matters: the wake flag below would otherwise rouse a sleeping body at every
    // step.
    if (pendingForce_ == Vec2(0.0f)) return;
    // Forces within bounds may still add up past them.
    if (!w.accepts(*this, "the force", pendingForce_, PhysicsWorld::largestForce)) {
        // The whole sum is dropped: two forces of 6e8 each pass addForce, but together they make
        // 1.2e9, past the 1e9 limit.
        pendingForce_ = Vec2(0.0f);
        return;
    }
    body_->ApplyForceToCenter(b2Vec2(pendingForce_.x, pendingForce_.y), true);
    pendingForce_ = Vec2(0.0f);
}

void RigidBody::pushVelocity(PhysicsWorld& w) {
    const b2Vec2 v = body_->GetLinearVelocity();
    // pullVelocity left both copies equal, so a difference here means that velocity_ was assigned
    // since.
    if (v.x == velocity_.x && v.y == velocity_.y) return;
    if (!w.accepts(*this, "the velocity", velocity_)) {
        // Going back to the body's value keeps a refused one from being reported again at the next
        // step.
        velocity_ = Vec2(v.x, v.y);
        return;
    }
    body_->SetLinearVelocity(b2Vec2(velocity_.x, velocity_.y));
    body_->SetAwake(true);
}

void RigidBody::pullVelocity() {
    const b2Vec2 v = body_->GetLinearVelocity();
    velocity_ = Vec2(v.x, v.y);
}

void RigidBody::createBody(bool hiddenForCollider) {
    if (body_) return;
    hidden = hiddenForCollider;
    Object& o = object();
    const Vec3 p = o.position();
    PhysicsWorld& w = Engine::of(object()).physics();
    // A body that would start from numbers Box2D cannot take is not made; the object stays out of physics.
    if (!w.accepts(o, "the position", Vec2(p)) || !w.accepts(o, "the velocity", velocity_) ||
        !w.accepts(o, "the angle", glm::radians(zAngleDegrees(o.rotation()))) ||
        !w.accepts(o, "the drag", Vec2(linearDrag, angularDrag)) || !w.accepts(o, "the gravity scale", gravityScale) ||
        linearDrag < 0.0f || angularDrag < 0.0f)
        return;
    b2BodyDef def;
    // A hidden body is kinematic whatever bodyType says, as it follows the object instead of
    // answering to forces.
    def.type = hidden ? b2_kinematicBody : toBox2d(bodyType);
    def.position.Set(p.x, p.y);
    def.angle = glm::radians(zAngleDegrees(o.rotation()));
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.linearDamping = linearDrag;
    def.angularDamping = angularDrag;
    def.gravityScale = gravityScale;
    def.fixedRotation = freezeRotation;
    def.bullet = false;
    body_ = w.world().CreateBody(&def);
    syncedVersion = o.transformVersion();
    syncedAngle = def.angle;
    w.track(*this, o);
    if (!hidden) {
        for (const auto& c : o.components())
            if (auto* col = dynamic_cast<Collider*>(c.get())) col->attach();
        // This comes after the colliders attach, because Box2D recomputes a body's mass when a
        // fixture with density is added.
        refreshMass();
    }
}

void RigidBody::refreshMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Written as a negated test so that NaN is turned away too; the body then keeps the mass it
    // has.
    if (!(mass > 0.0f) || !Engine::of(object()).physics().accepts(object(), "the mass", mass)) return;
    b2MassData data;
    body_->GetMassData(&data);
    // The configured mass wins over the fixtures' densities; inertia scales with it.
    const float scale = data.mass > 0.0f ? mass / data.mass : 1.0f;
    // With fixtures of mass 4 and inertia 2 and a configured mass of 1, the scale is 0.25 and the
    // inertia 0.5. Without fixture mass there is nothing to scale, so half the mass stands in.
    data.I = data.mass > 0.0f ? data.I * scale : mass * 0.5f;
    data.mass = mass;
    // The centre of mass is held at the body's origin, so off-centre colliders do not shift it.
    data.center.SetZero();
    body_->SetMassData(&data);
}

void RigidBody::destroyBody() {
    if (!body_) return;
    // Saved while the body can still be asked, so that a later createBody resumes with this
    // velocity.
    velocity_ = velocity();
    b2Body* b = body_;
    // Cleared before the body goes, so code run by the ending contacts finds no body here.
    body_ = nullptr;
    if (!hidden)
        for (const auto& c : object().components())
            if (auto* col = dynamic_cast<Collider*>(c.get())) col->forgetFixture();
    PhysicsWorld& w = Engine::of(object()).physics();
    w.untrack(*this);
    // Destroying the body ends its contacts; the listener records those ends.
    w.world().DestroyBody(b);
}

void RigidBody::onLiveChanged(bool live) {
    if (live)
        createBody(false);
    else
        destroyBody();
}

void RigidBody::onRemove() { destroyBody(); }

}  // namespace platform
