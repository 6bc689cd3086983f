#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Math.hpp"

namespace platform {

/// A scene object: name, tag, active flag, transform, children and components.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// A handle to this object.
    ObjectRef ref() const { return ObjectRef(self_); }
    SlotId id() const { return self_; }

    // --- activity ---
    /// This object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// Whether this object and all its ancestors are active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates this object; behaviours below it start or stop receiving hooks.
    void setActive(bool active);
    /// Whether the object has been destroyed this frame (it stays present until the frame ends).
    bool isDestroyed() const { return destroyed_; }

    // --- transform (local) ---
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);

    // --- transform (world) ---
    /// The world position; worked out once after each change of this object or an ancestor.
    Vec3 position() const {
        if (!parent_.isSet()) return localPosition_;
        settleWorld();
        return worldPosition_;
    }
    /// The world rotation; worked out once after each change of this object or an ancestor.
    Quat rotation() const {
        if (!parent_.isSet()) return localRotation_;
        settleWorld();
        return worldRotation_;
    }
    /// The product of the scales up the hierarchy.
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    /// (0, 1, 0) as drawn: turned by the rotations and mirrored by the negative scales up the
    /// hierarchy, so a gun on a hero mirrored to face left points left.
    Vec3 up() const;
    /// Turns the object so that its up direction is `v`; a zero `v` keeps the rotation.
    void setUp(Vec3 v);
    /// Rotates by `degrees` about one of the object's own axes.
    void rotateAboutLocalAxis(Vec3 axis, float degrees);
    /// Maps a point from this object's local space to the world.
    Vec3 transformPoint(Vec3 local) const;
    /// Maps a world point into this object's local space.
    Vec3 inverseTransformPoint(Vec3 world) const;

    // --- hierarchy ---
    /// The parent, or an empty handle for a root object.
    ObjectRef parent() const { return ObjectRef(parent_); }
    /// Number of children, inactive ones included.
    int childCount() const { return static_cast<int>(children_.size()); }
    /// The child at `index` (checked).
    Object& child(int index) const;
    const std::vector<SlotId>& childIds() const { return children_; }
    /// Reparents this object; with `keepWorld` its world placement is kept.
    void setParent(ObjectRef newParent, bool keepWorld = true);
    /// The path from the scene root, "/A/B".
    std::string path() const;

    // --- components ---
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// The first component of type T on this object, or null.
    template <class T>
    T* find() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// The first component of type T, or a missing-reference error.
    template <class T>
    T& get() const {
        if (T* t = find<T>()) return *t;
        detail::throwMissing(T::className(), false);
    }
    /// The first component of type T in this object or its descendants (active or not).
    template <class T>
    T* findInChildren() const;

    /// Changes whenever this object's world transform may have changed; bodies use it to see teleports.
    std::uint32_t transformVersion() const {
        // Settled first: a later change of an ancestor must find this object settled to bump it.
        if (parent_.isSet()) settleWorld();
        return transformVersion_;
    }

private:
    friend class Engine;
    explicit Object(SlotId self) : self_(self) {}
    void noteContactHearer(std::size_t index);
    void markTransformChanged();
    void markWorldStale();
    void markChildrenStale();
    void settleWorld() const;
    /// The parent, or null; a root asks no engine's tables.
    Object* parentObject() const { return parent_.isSet() ? detail::resolveObject(parent_) : nullptr; }

    // What every physics step and frame reads comes first, so that it shares few cache lines.
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale_{1.0f};
    SlotId parent_;
    std::uint32_t transformVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    // The world placement of an object with a parent, valid while not stale. Whatever lies below
    // a stale object is stale too, so marking stops at the first stale descendant.
    mutable bool worldStale_ = true;
    // Every child is stale already: a change here need not visit them.
    mutable bool childrenStale_ = false;
    mutable Vec3 worldPosition_{0.0f};
    mutable Quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<SlotId> children_;
    SlotId self_;
    std::vector<std::unique_ptr<Component>> components_;
    // Bit i: components_[i] is a behaviour with contact hooks, so contacts need not read the
    // others. Hearers past the mask's width set `lateHearers_` and are found by looking.
    std::uint64_t contactHearers_ = 0;
    static constexpr std::size_t contactMaskWidth = 64;
    bool lateHearers_ = false;

public:
    // Last, as no step or frame reads them.
    std::string name;
    std::string tag;
};

bool Component::isLive() const {
    const Object* o = detail::resolveObject(owner_);
    return enabled && o && o->activeInHierarchy();
}

template <class T>
T* Object::findInChildren() const {
    if (T* t = find<T>()) return t;
    for (SlotId c : children_)
        if (Object* o = detail::resolveObject(c))
            if (T* t = o->findInChildren<T>()) return t;
    return nullptr;
}

}  // namespace platform
