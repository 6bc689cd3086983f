#pragma once
#include <string_view>

#include "platform/Handle.hpp"

namespace platform {

class Object;
struct ClassInfo;

/// Anything attached to a scene object: a behaviour, a rigid body, a collider, a widget.
/// Components are owned by their object and die with it.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object this component is attached to.
    Object& object() const;
    /// A handle to the object this component is attached to.
    ObjectRef objectRef() const { return ObjectRef(owner_); }
    /// This component's own slot in the engine.
    SlotId id() const { return self_; }
    /// The description of this component's class (its name, fields and operations).
    const ClassInfo& classInfo() const { return *info_; }
    /// Whether the object is active in the hierarchy and this component is enabled.
    bool isLive() const;
    bool enabled = true;

    /// Called when the component's object becomes live or stops being live (bodies, colliders).
    virtual void onLiveChanged(bool /*live*/) {}
    /// Called just before the component is removed, while its object still exists.
    virtual void onRemove() {}

private:
    friend class Engine;
    friend class Collider;  // gives its hidden body an owner
    SlotId owner_;
    SlotId self_;
    const ClassInfo* info_ = nullptr;
};

/// A component with game logic. Hooks run on the game thread in this order each frame:
/// begin (once, before any other hook), physicsTick (per fixed step), contact hooks (after each
/// step), tick, lateTick. A hook that a class does not override does nothing.
class Behaviour : public Component {
public:
    virtual void begin() {}
    virtual void tick() {}
    virtual void physicsTick() {}
    virtual void lateTick() {}
    /// Another collider entered a trigger area of this object, or this object's trigger entered another.
    virtual void contactBegin(Object& /*other*/) {}
    /// The contact ended, also when either side was disabled, deactivated or destroyed.
    virtual void contactEnd(Object& /*other*/) {}

    /// Whether begin has run.
    bool hasBegun() const { return begun_; }

private:
    friend class Engine;
    bool begun_ = false;
};

/// A typed handle to a component made from the component itself.
template <class T>
Ref<T> refTo(const T& component) {
    return Ref<T>(component.id());
}

}  // namespace platform
