#include "platform/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <cstdio>

#include "platform/core/Engine.hpp"
#include "platform/physics/RigidBody.hpp"

namespace platform {

namespace {
// A fixture's user data points at its owner (see Collider).
const PhysicsWorld::FixtureOwner& ownerOf(b2Fixture* f) {
    return *reinterpret_cast<const PhysicsWorld::FixtureOwner*>(f->GetUserData().pointer);
}
}  // namespace

// Records trigger contacts; a contact counts when either fixture is a trigger area.
class PhysicsWorld::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld& w) : world_(w) {}
    void BeginContact(b2Contact* c) override { note(c, true); }
    void EndContact(b2Contact* c) override { note(c, false); }

private:
    void note(b2Contact* c, bool began) {
        b2Fixture* a = c->GetFixtureA();
        b2Fixture* b = c->GetFixtureB();
        if (!a->IsSensor() && !b->IsSensor()) return;
        world_.record({world_.objectOf(*a->GetBody()), world_.objectOf(*b->GetBody()), began});
    }
    PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))), listener_(std::make_unique<Listener>(*this)) {
    world_->SetContactListener(listener_.get());
}

// The engine removes every object (and so every body) before its physics world goes.
PhysicsWorld::~PhysicsWorld() = default;

namespace {

class Overlaps : public b2QueryCallback {
public:
    std::vector<SlotId> found;
    bool ReportFixture(b2Fixture* f) override {
        const SlotId o = ownerOf(f).object;
        if (o.isSet() && std::find(found.begin(), found.end(), o) == found.end()) found.push_back(o);
        return true;
    }
};

class FirstSolid : public b2RayCastCallback {
public:
    explicit FirstSolid(const std::vector<SlotId>& ignore) : ignore_(ignore) {}
    bool hit = false;
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float) override {
        if (f->IsSensor()) return -1.0f;
        if (std::find(ignore_.begin(), ignore_.end(), ownerOf(f).object) != ignore_.end()) return -1.0f;
        hit = true;
        return 0.0f;
    }

private:
    const std::vector<SlotId>& ignore_;
};

}  // namespace

std::vector<SlotId> PhysicsWorld::objectsNear(Vec2 centre, float reach) {
    Overlaps q;
    b2AABB box;
    box.lowerBound = b2Vec2(centre.x - reach, centre.y - reach);
    box.upperBound = b2Vec2(centre.x + reach, centre.y + reach);
    world_->QueryAABB(&q, box);
    return q.found;
}

bool PhysicsWorld::isBlocked(Vec2 from, Vec2 to, const std::vector<SlotId>& ignore) {
    // Box2D asserts on a ray whose squared length is not above 0 (a point, a length that rounds
    // to nothing, a NaN) and on points it cannot bound: such a ray blocks nothing.
    const float dx = to.x - from.x, dy = to.y - from.y;
    if (!(dx * dx + dy * dy > 0.0f) || !std::isfinite(dx * dx + dy * dy)) return false;
    FirstSolid ray(ignore);
    world_->RayCast(&ray, b2Vec2(from.x, from.y), b2Vec2(to.x, to.y));
    return ray.hit;
}

void PhysicsWorld::setGravity(Vec2 g) { world_->SetGravity(b2Vec2(g.x, g.y)); }

// Box2D checks its input only with assertions that stop the game; the check is made here.
bool PhysicsWorld::refuse(const Object& o, const char* what, Vec2 value, float limit) {
    char shownValue[64];
    std::snprintf(shownValue, sizeof shownValue, "(%g, %g)", static_cast<double>(value.x),
                  static_cast<double>(value.y));
    std::string message = "physics on '" + o.path() + "' refused " + what + " " + shownValue +
                          ": not a finite number within " + std::to_string(static_cast<long long>(limit));
    if (refused_.insert(message).second) Engine::of(o).log.error(std::move(message));
    return false;
}

SlotId PhysicsWorld::objectOf(b2Body& body) const {
    return bodies_[static_cast<std::size_t>(body.GetUserData().pointer)].objectId;
}

void PhysicsWorld::track(RigidBody& body, Object& o) {
    body.proxyIndex = static_cast<std::uint32_t>(bodies_.size());
    body.body()->GetUserData().pointer = bodies_.size();
    bodies_.push_back({&body, body.body(), &o, o.id()});
}

void PhysicsWorld::untrack(RigidBody& body) {
    if (body.proxyIndex >= bodies_.size() || bodies_[body.proxyIndex].rigid != &body) return;
    bodies_[body.proxyIndex].rigid = nullptr;
    ++removedBodies_;
}

void PhysicsWorld::compactBodies() {
    if (removedBodies_ == 0) return;
    std::erase_if(bodies_, [](const BodyProxy& p) { return p.rigid == nullptr; });
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        bodies_[i].rigid->proxyIndex = static_cast<std::uint32_t>(i);
        bodies_[i].body->GetUserData().pointer = i;
    }
    removedBodies_ = 0;
}

void PhysicsWorld::prefetchAhead(std::size_t i) const {
    // Objects and components lie apart from the table: asked for a few bodies ahead, they are
    // in the cache when the pass reaches them. Only the speed changes.
    constexpr std::size_t ahead = 6;
    if (i + ahead >= bodies_.size()) return;
    const BodyProxy& p = bodies_[i + ahead];
    __builtin_prefetch(p.object);
    __builtin_prefetch(p.rigid);
}

void PhysicsWorld::pushTeleports() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        prefetchAhead(i);
        const BodyProxy& p = bodies_[i];
        RigidBody& rb = *p.rigid;
        Object& o = *p.object;
        if (o.transformVersion() != rb.syncedVersion) {
            const Vec3 at = o.position();
            const float angle = glm::radians(zAngleDegrees(o.rotation()));
            if (accepts(o, "the position", Vec2(at)) && accepts(o, "the angle", angle)) {
                p.body->SetTransform(b2Vec2(at.x, at.y), angle);
                p.body->SetAwake(true);
                rb.syncedAngle = angle;
            } else {
                // The refused move is undone: the object goes back to where its body is.
                const b2Vec2 was = p.body->GetPosition();
                o.setPosition(Vec3(was.x, was.y, std::isfinite(at.z) ? at.z : 0.0f));
                o.setRotation(rotationAboutZ(glm::degrees(p.body->GetAngle())));
            }
            rb.syncedVersion = o.transformVersion();
        }
        // The checks of pushVelocity and applyPendingForce, made here first: nearly every step
        // the velocity is the body's own and the force is within bounds.
        const b2Vec2 v = p.body->GetLinearVelocity();
        if (!rb.hidden && (v.x != rb.velocity_.x || v.y != rb.velocity_.y)) rb.pushVelocity(*this);
        if (rb.pendingForce_ != Vec2(0.0f)) {
            if (isWithin(rb.pendingForce_, largestForce))
                p.body->ApplyForceToCenter(b2Vec2(rb.pendingForce_.x, rb.pendingForce_.y), true);
            else
                rb.applyPendingForce(*this);
            rb.pendingForce_ = Vec2(0.0f);
        }
        const b2Vec2 at = p.body->GetPosition();
        rb.stepStart = Vec2(at.x, at.y);
    }
}

void PhysicsWorld::pullPositions() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        prefetchAhead(i);
        const BodyProxy& p = bodies_[i];
        RigidBody& rb = *p.rigid;
        b2Body* body = p.body;
        if (!rb.hidden) {
            const b2Vec2 v = body->GetLinearVelocity();
            rb.velocity_ = Vec2(v.x, v.y);
        }
        if (body->GetType() == b2_staticBody || rb.hidden || !body->IsAwake()) continue;
        Object& o = *p.object;
        const b2Vec2 at = body->GetPosition();
        const Vec3 world = o.position();
        if (at.x != world.x || at.y != world.y) o.setPosition(Vec3(at.x, at.y, world.z));
        const float angle = body->GetAngle();
        // Only a turn made by physics is written back, so a tilt set by a behaviour survives.
        if (angle != rb.syncedAngle) {
            const Quat q = rotationAboutZ(glm::degrees(angle));
            o.setRotation(q);
            rb.syncedAngle = angle;
        }
        rb.syncedVersion = o.transformVersion();
    }
}

void PhysicsWorld::step(float seconds) {
    compactBodies();
    pushTeleports();
    // Eight velocity and three position iterations: Box2D's recommended defaults.
    world_->Step(seconds, 8, 3);
    pullPositions();
}

}  // namespace platform
