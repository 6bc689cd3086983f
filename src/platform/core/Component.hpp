#pragma once
#include <cstddef>
#include <new>
#include <string_view>

#include "platform/core/Handle.hpp"
#include "platform/core/Slab.hpp"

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

    // Components of a class lie side by side in creation order, so the frame's passes over
    // them walk memory in order.
    static void* operator new(std::size_t size) { return detail::allocateComponent(size); }
    static void operator delete(void* p, std::size_t size) { detail::releaseComponent(p, size); }
    static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
    static void operator delete(void* p, std::size_t size, std::align_val_t a) { ::operator delete(p, size, a); }

    /// The object this component is attached to.
    Object& object() const {
        if (Object* o = detail::resolveObject(owner_)) return *o;
        detail::throwMissing("object", true);
    }
    /// A handle to the object this component is attached to.
    ObjectRef objectRef() const { return ObjectRef(owner_); }
    /// This component's own slot in the engine.
    SlotId id() const { return self_; }
    /// The description of this component's class (its name, fields and operations).
    const ClassInfo& classInfo() const { return *info_; }
    /// Whether the object is active in the hierarchy and this component is enabled (defined with Object).
    inline bool isLive() const;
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
    bool hearsContacts_ = false;  // a behaviour of a class with its own contact hooks
};

/// A component with game logic. Hooks run on the game thread in this order each frame (the whole
/// frame is set out in FrameLoop.cpp): begin, then per fixed step physicsTick and the contact
/// hooks, then tick, lateTick; destroyed objects go last. A hook not overridden does nothing.
class Behaviour : public Component {
public:
    /// Once, at the first begin pass that finds it live, before any other hook of it.
    virtual void begin() {}
    /// Once a frame after the physics steps, with the frame's scaled deltaTime.
    virtual void tick() {}
    /// Once per fixed physics step, before the step, with deltaTime = fixedDeltaTime.
    virtual void physicsTick() {}
    /// Once a frame after every behaviour's tick, before destroyed objects are removed.
    virtual void lateTick() {}
    /// After the step that found it: another collider entered a trigger area of this object, or
    /// this object's trigger entered another.
    virtual void contactBegin(Object& /*other*/) {}
    /// After the step that ended it, or at removal: also when either side was disabled,
    /// deactivated or destroyed.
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
