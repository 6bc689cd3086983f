/*
 * Keeps an object's placement as local values and works out the world position and rotation only
 * when they are read. A change marks the object and its descendants stale on the way down; a later
 * read settles the object from its parent on the way up. World setters convert into the parent's
 * space and then go through the local setters, so they trigger the same marking. Activity changes
 * and reparenting are passed on to the engine.
 */
#include "platform/core/Object.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/core/Errors.hpp"

namespace platform {

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Engine::of(*this).onActivityChanged(*this);
}

// Shifting a 64-bit value by 64 or more is undefined, so later components are covered by the flag
// instead of a bit. Index 3 sets the bit worth 8.
void Object::noteContactHearer(std::size_t index) {
    if (index < contactMaskWidth)
        contactHearers_ |= std::uint64_t{1} << index;
    else
        lateHearers_ = true;
}

// The version rises even when the object is already stale, since its own local values have just
// been written.
void Object::markTransformChanged() {
    ++transformVersion_;
    worldStale_ = true;
    markChildrenStale();
}

// An object already stale has had its version raised since it was last settled, and its
// descendants are stale too, so the walk can end here.
void Object::markWorldStale() {
    if (worldStale_) return;
    worldStale_ = true;
    ++transformVersion_;
    markChildrenStale();
}

void Object::markChildrenStale() {
    if (childrenStale_) return;
    for (SlotId c : children_)
        if (Object* o = detail::resolveObject(c)) o->markWorldStale();
    childrenStale_ = true;
}

void Object::settleWorld() const {
    if (!worldStale_) return;
    // The same products as the chain of local transforms gives, so the cache agrees to the bit
    // with working the placement out afresh.
    if (const Object* p = parentObject()) {
        // This child is about to become fresh, so the parent's next change must visit its children
        // again; otherwise the child would keep an outdated placement.
        p->childrenStale_ = false;
        worldPosition_ = p->transformPoint(localPosition_);
        worldRotation_ = p->rotation() * localRotation_;
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
    }
    worldStale_ = false;
}

void Object::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markTransformChanged();
}
void Object::setLocalRotation(Quat q) {
    localRotation_ = q;
    markTransformChanged();
}
void Object::setLocalScale(Vec3 s) {
    localScale_ = s;
    markTransformChanged();
}

// Scale comes first, then rotation, then translation. With scale 2, a 90 degree turn about z and
// position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
Vec3 Object::transformPoint(Vec3 local) const {
    const Vec3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
    if (Object* p = parentObject()) return p->transformPoint(inParent);
    return inParent;
}

// Undoes transformPoint in reverse: the ancestors' transforms first, then this object's
// translation, rotation and scale.
Vec3 Object::inverseTransformPoint(Vec3 world) const {
    Vec3 inParent = world;
    if (Object* p = parentObject()) inParent = p->inverseTransformPoint(world);
    const Vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    // A zero scale has no inverse; such an object collapses every point onto its origin.
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return Vec3(safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
                safeDiv(unrotated.z, localScale_.z));
}

Vec3 Object::up() const {
    // Only the signs of the scales count: a stretched parent does not bend its children's aim.
    const auto mirrored = [](Vec3 d, Vec3 scale) {
        return Vec3(scale.x < 0.0f ? -d.x : d.x, scale.y < 0.0f ? -d.y : d.y, scale.z < 0.0f ? -d.z : d.z);
    };
    Vec3 d(0.0f, 1.0f, 0.0f);
    // Each level mirrors before it turns, from this object up to the root. A child turned 90
    // degrees about z gives (-1, 0, 0), and a parent with x scale -1 flips that to (1, 0, 0).
    for (const Object* o = this; o; o = o->parentObject()) d = o->localRotation_ * mirrored(d, o->localScale_);
    return d;
}

// Multiplies axis by axis and ignores rotations, so a turned child under a stretched parent gets
// only an approximate world scale.
Vec3 Object::lossyScale() const {
    if (Object* p = parentObject()) return p->lossyScale() * localScale_;
    return localScale_;
}

void Object::setPosition(Vec3 p) {
    if (Object* parent = parentObject())
        setLocalPosition(parent->inverseTransformPoint(p));
    else
        setLocalPosition(p);
}

namespace {
// glm::inverse to the bit, without its four divisions for the unit quaternions that rotations
// nearly always are (a division by exactly 1 changes nothing).
Quat inverseOf(Quat q) {
    const float d = glm::dot(q, q);
    return d == 1.0f ? glm::conjugate(q) : glm::conjugate(q) / d;
}
}  // namespace

// Solves world = parent * local for the local rotation, the inverse of the product in settleWorld.
// Normalising keeps rounding from building up over repeated calls.
void Object::setRotation(Quat q) {
    if (Object* parent = parentObject())
        setLocalRotation(glm::normalize(inverseOf(parent->rotation()) * q));
    else
        setLocalRotation(q);
}

void Object::setUp(Vec3 v) {
    bool ok = false;
    const Quat q = rotationFromUp(v, ok);
    if (ok) setRotation(q);
}

// Multiplying on the right turns about the object's own axis; on the left it would be the
// parent's. The axis may have any length except zero.
void Object::rotateAboutLocalAxis(Vec3 axis, float degrees) {
    setLocalRotation(glm::normalize(localRotation_ * glm::angleAxis(glm::radians(degrees), glm::normalize(axis))));
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount())
        throw IndexError("child " + std::to_string(index) + " of '" + name + "' does not exist");
    return *detail::resolveObject(children_[static_cast<std::size_t>(index)]);
}

// The world placement is read before the engine changes the parent, as afterwards it would be
// worked out from the new one. Only position and rotation are restored; the local scale stays, so
// the world scale may change.
void Object::setParent(ObjectRef newParent, bool keepWorld) {
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    Engine& e = Engine::of(*this);
    e.reparent(*this, newParent);
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
    }
    // Without keepWorld no setter has run here, so this makes the next read use the new parent.
    markTransformChanged();
}

// The recursion puts the ancestors' names in front: "B" under "A" joins "/A" and "/B".
std::string Object::path() const {
    std::string p = "/" + name;
    if (Object* parent = parentObject()) return parent->path() + p;
    return p;
}

}  // namespace platform
