#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

class Object;
class Component;

/// A slot index with the generation it had when the handle was made (a reused slot has a new
/// generation) and the serial of the engine that made it, so a handle never resolves in another
/// engine or after its own has ended.
struct SlotId {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;
    std::uint32_t engine = 0;
    bool operator==(const SlotId&) const = default;
    bool isSet() const { return index != UINT32_MAX; }
};

namespace detail {
/// What a slot holds now: its item (null when free) and the generation a handle must carry.
struct Slot {
    void* item = nullptr;  // an Object* or a Component*, by table
    std::uint32_t generation = 1;
};
/// An engine's slots, by index; a handle resolves in the tables of the engine that made it.
struct SlotTables {
    std::vector<Slot> objects, components;
    std::uint32_t serial = 0;
};
/// The current engine's tables, or null when no engine lives (set by Engine): most handles are
/// the current engine's, so they are looked for there first.
inline const SlotTables* currentSlots = nullptr;
/// The tables of the live engine with this serial, or null (defined beside Engine).
const SlotTables* slotsOf(std::uint32_t serial);
inline const SlotTables* tablesFor(std::uint32_t serial) {
    const SlotTables* t = currentSlots;
    return t && t->serial == serial ? t : slotsOf(serial);
}

/// The item in `table` that `id` names, if the slot still holds the generation it was made for.
inline void* resolveIn(const std::vector<Slot>& table, std::uint32_t serial, SlotId id) {
    if (id.engine != serial || id.index >= table.size()) return nullptr;
    const Slot& s = table[id.index];
    return s.generation == id.generation ? s.item : nullptr;
}
inline Object* resolveObject(SlotId id) {
    const SlotTables* t = tablesFor(id.engine);
    return t ? static_cast<Object*>(resolveIn(t->objects, t->serial, id)) : nullptr;
}
inline Component* resolveComponent(SlotId id) {
    const SlotTables* t = tablesFor(id.engine);
    return t ? static_cast<Component*>(resolveIn(t->components, t->serial, id)) : nullptr;
}
[[noreturn]] void throwMissing(std::string_view what, bool wasSet);
}  // namespace detail

/// A reference to a scene object that knows when its target is gone.
class ObjectRef {
public:
    ObjectRef() = default;
    explicit ObjectRef(SlotId id) : id_(id) {}
    /// Whether the target still exists.
    bool isValid() const { return detail::resolveObject(id_) != nullptr; }
    explicit operator bool() const { return isValid(); }
    /// The target, or a missing-reference error.
    Object& get() const {
        if (Object* o = detail::resolveObject(id_)) return *o;
        detail::throwMissing("object", id_.isSet());
    }
    Object* operator->() const { return &get(); }
    Object& operator*() const { return get(); }
    /// The target, or null when it is gone.
    Object* tryGet() const { return detail::resolveObject(id_); }
    SlotId id() const { return id_; }
    bool operator==(const ObjectRef& o) const { return id_ == o.id_; }

private:
    SlotId id_;
};

/// A reference to a component of type T (a behaviour, a body, a widget) that knows when it is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(SlotId id) : id_(id) {}
    /// Whether the target still exists.
    bool isValid() const { return detail::resolveComponent(id_) != nullptr; }
    explicit operator bool() const { return isValid(); }
    /// The target, or a missing-reference error.
    T& get() const {
        // Refs are made from a T's own id (refTo, a component field's codec), so the cast is exact.
        if (Component* c = detail::resolveComponent(id_)) return static_cast<T&>(*c);
        detail::throwMissing(T::className(), id_.isSet());
    }
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    /// The target, or null when it is gone.
    T* tryGet() const { return static_cast<T*>(detail::resolveComponent(id_)); }
    SlotId id() const { return id_; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }

private:
    SlotId id_;
};

}  // namespace platform
