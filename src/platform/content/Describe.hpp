#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Errors.hpp"
#include "platform/content/FieldCodecs.hpp"
#include "platform/content/PackedObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/List.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "platform/content/Template.hpp"

namespace platform {

/// A data member of a component class, seen from Component with its type erased. Only the field
/// type of the member's own type turns it back, and a member pointer cast to another member type
/// and back is the member it was.
using ErasedMember = char Component::*;

/// A field type as the loader, the dump and scripts see it: one for each type, shared by every
/// field and static of that type, made from the type's FieldCodec by CodecType.
class FieldType {
public:
    virtual ~FieldType() = default;
    virtual std::string name() const = 0;
    /// Checks and decodes a content value, ready to be set on every copy built.
    virtual std::shared_ptr<const PackedValue> pack(const Json& j) const = 0;
    /// Sets the value at `value` from one this type packed, resolving references through `ctx`.
    virtual void unpack(const PackedValue& p, void* value, LoadContext& ctx) const = 0;
    virtual Json save(const void* value) const = 0;
    /// The member's value in a component of its class.
    virtual void* in(Component& c, ErasedMember m) const = 0;
    virtual const void* in(const Component& c, ErasedMember m) const = 0;

    /// A content value read in one go, as scripts and settings set it.
    void load(void* value, const Json& j, LoadContext& ctx) const { unpack(*pack(j), value, ctx); }
    /// A value of the packed one's shape with every reference unset, for checking rules at load.
    void draft(const PackedValue& p, void* value) const;
};

/// The field type of T.
template <class T>
class CodecType final : public FieldType {
public:
    static const FieldType& instance() {
        static const CodecType type;
        return type;
    }
    std::string name() const override { return FieldCodec<T>::typeName(); }
    std::shared_ptr<const PackedValue> pack(const Json& j) const override {
        return std::make_shared<const Held>(FieldCodec<T>::pack(j));
    }
    void unpack(const PackedValue& p, void* value, LoadContext& ctx) const override {
        *static_cast<T*>(value) = FieldCodec<T>::unpack(static_cast<const Held&>(p).value, ctx);
    }
    Json save(const void* value) const override { return FieldCodec<T>::save(*static_cast<const T*>(value)); }
    void* in(Component& c, ErasedMember m) const override { return &(c.*reinterpret_cast<T Component::*>(m)); }
    const void* in(const Component& c, ErasedMember m) const override {
        return &(c.*reinterpret_cast<T Component::*>(m));
    }

private:
    struct Held final : PackedValue {
        explicit Held(typename FieldCodec<T>::Packed v) : value(std::move(v)) {}
        typename FieldCodec<T>::Packed value;
    };
};

// The types most classes use are made once, in Describe.cpp.
extern template class CodecType<std::int32_t>;
extern template class CodecType<float>;
extern template class CodecType<bool>;
extern template class CodecType<std::string>;
extern template class CodecType<Vec2>;
extern template class CodecType<Vec3>;
extern template class CodecType<Vec4>;
extern template class CodecType<ObjectRef>;
extern template class CodecType<Template>;
extern template class CodecType<List<float>>;
extern template class CodecType<List<std::int32_t>>;
extern template class CodecType<List<std::string>>;
extern template class CodecType<List<ObjectRef>>;

/// A described member of a component class: its name, whether content sets it, its type and
/// where it lives.
struct FieldInfo {
    std::string name;
    bool configured = true;
    const FieldType* type = nullptr;
    ErasedMember member = nullptr;

    std::shared_ptr<const PackedValue> pack(const Json& j) const { return type->pack(j); }
    /// Sets a value packed at load, resolving its references through `ctx`.
    void apply(Component& c, const PackedValue& p, LoadContext& ctx) const {
        type->unpack(p, type->in(c, member), ctx);
    }
    /// Sets the packed value with every reference unset.
    void applyDraft(Component& c, const PackedValue& p) const { type->draft(p, type->in(c, member)); }
    /// Sets a content value read in one go.
    void load(Component& c, const Json& j, LoadContext& ctx) const { type->load(type->in(c, member), j, ctx); }
    Json save(const Component& c) const { return type->save(type->in(c, member)); }
};

/// A public operation that buttons and scripts can call by name.
struct OperationInfo {
    std::string name;
    /// The member function, seen from Component; it is only called on components of its class.
    void (Component::*function)();

    void call(Component& c) const { (c.*function)(); }
};

/// A rule of content that a class's code relies on; the loader checks it once the fields are set.
struct FieldRule {
    enum class Kind {
        /// The list field holds at least `count` entries (a text field at least `count` bytes).
        MinLength,
        /// The number field (or every number of a list field) is 0 or more.
        NonNegative,
        /// The number field (or every number of a vector or list field) lies within ±`limit`.
        Bounded,
    };
    Kind kind;
    std::string field;
    std::size_t count = 0;
    double limit = 0.0;
};

/// A component class as the loader, the buttons and the simulator see it.
struct ClassInfo {
    std::string name;
    bool isBehaviour = false;
    /// Which per-frame hooks a behaviour class has its own version of; the frame loop calls only those.
    bool hasPhysicsTick = true, hasTick = true, hasLateTick = true;
    /// Whether a behaviour class has its own contactBegin or contactEnd; contacts go only to those.
    bool hasContactHooks = true;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<FieldRule> rules;
    /// Classes that must sit on the same object (a listener needs its Button).
    std::vector<std::string> requiredSiblings;

    const FieldInfo* field(std::string_view n) const;
    /// What the loaded component breaks, as "field: what is wrong", or empty when it keeps every rule.
    std::string brokenRule(const Component& c) const;
    const OperationInfo* operation(std::string_view n) const;
};

/// A process-wide static of a game class, reachable by "Class.field".
struct StaticInfo {
    std::string key;
    const FieldType* type = nullptr;
    void* address = nullptr;
    /// Its value at process start.
    std::shared_ptr<const PackedValue> initial;

    Json get() const { return type->save(address); }
    void set(const Json& j, LoadContext& ctx) const { type->load(address, j, ctx); }
    /// Puts back the value at process start (which can hold no reference: none exists then).
    void reset() const { type->draft(*initial, address); }
};

/// Every described class and static, filled at start-up by the registrations next to each class.
class ClassRegistry {
public:
    static ClassRegistry& instance();
    void add(std::unique_ptr<ClassInfo> info);
    /// Adds the static at `address`, whose value now is the one `resetStatics` puts back.
    void addStatic(std::string key, const FieldType& type, void* address);
    const ClassInfo* find(std::string_view name) const;
    const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }
    /// Statics in key order, so dumps are stable.
    const std::vector<StaticInfo>& statics() const { return statics_; }
    const StaticInfo* findStatic(std::string_view key) const;
    /// Puts every registered static back to its value at process start.
    void resetStatics() const;

private:
    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::vector<StaticInfo> statics_;
};

/// Collects the description of class C inside C::describe.
template <class C>
class Describer {
public:
    explicit Describer(ClassInfo& info) : info_(info) {}

    /// A configured field, set by content.
    template <class T>
    Describer& field(std::string name, T C::*member) {
        info_.fields.push_back(makeField<T>(std::move(name), member, true));
        return *this;
    }
    /// A runtime field: not set by content, but dumped and assignable from a script.
    template <class T>
    Describer& runtime(std::string name, T C::*member) {
        info_.fields.push_back(makeField<T>(std::move(name), member, false));
        return *this;
    }
    /// A public operation with no arguments.
    Describer& operation(std::string name, void (C::*fn)()) {
        info_.operations.push_back({std::move(name), static_cast<void (Component::*)()>(fn)});
        return *this;
    }
    /// The list field must hold at least `count` entries in content (a text field `count` bytes).
    Describer& minLength(const std::string& name, std::size_t count) {
        info_.rules.push_back({FieldRule::Kind::MinLength, name, count});
        return *this;
    }
    /// The number (or list of numbers) field must not be negative in content.
    Describer& nonNegative(const std::string& name) {
        info_.rules.push_back({FieldRule::Kind::NonNegative, name, 0});
        return *this;
    }
    /// The number field (or each number of a vector or list field) must lie within ±`limit`.
    Describer& bounded(const std::string& name, double limit) {
        info_.rules.push_back({FieldRule::Kind::Bounded, name, 0, limit});
        return *this;
    }
    /// A component of class `sibling` must sit on the same object.
    Describer& needsSibling(const std::string& sibling) {
        info_.requiredSiblings.push_back(sibling);
        return *this;
    }
    /// A process-wide static owned by this class.
    template <class T>
    Describer& statik(const std::string& name, T* address) {
        ClassRegistry::instance().addStatic(info_.name + "." + name, CodecType<T>::instance(), address);
        return *this;
    }

private:
    template <class T>
    static FieldInfo makeField(std::string name, T C::*member, bool configured) {
        static_assert(std::is_base_of_v<Component, C>, "a described class is a component");
        return {std::move(name), configured, &CodecType<T>::instance(),
                reinterpret_cast<ErasedMember>(static_cast<T Component::*>(member))};
    }

    ClassInfo& info_;
};

// Whether C has its own version of a hook: true unless the name C sees is Behaviour's own. A hook
// that is not visible from here counts as C's own, so it is never skipped.
#define ARCWOOD_DECLARES_HOOK(hook, ...)                                                  \
    template <class C>                                                                    \
    constexpr bool declares_##hook() {                                                    \
        if constexpr (requires { &C::hook; })                                             \
            return !std::is_same_v<decltype(&C::hook), void (Behaviour::*)(__VA_ARGS__)>; \
        else                                                                              \
            return true;                                                                  \
    }
ARCWOOD_DECLARES_HOOK(physicsTick)
ARCWOOD_DECLARES_HOOK(tick)
ARCWOOD_DECLARES_HOOK(lateTick)
ARCWOOD_DECLARES_HOOK(contactBegin, Object&)
ARCWOOD_DECLARES_HOOK(contactEnd, Object&)
#undef ARCWOOD_DECLARES_HOOK

template <class C>
bool registerClass(std::string_view name) {
    auto info = std::make_unique<ClassInfo>();
    info->name = std::string(name);
    info->isBehaviour = std::is_base_of_v<Behaviour, C>;
    info->hasPhysicsTick = declares_physicsTick<C>();
    info->hasTick = declares_tick<C>();
    info->hasLateTick = declares_lateTick<C>();
    info->hasContactHooks = declares_contactBegin<C>() || declares_contactEnd<C>();
    info->create = [] { return std::unique_ptr<Component>(new C()); };
    Describer<C> d(*info);
    C::describe(d);
    ClassRegistry::instance().add(std::move(info));
    return true;
}

}  // namespace platform

/// Declares a component class's name and its description hook; put it in the class body.
#define ARCWOOD_COMPONENT(C)                                     \
public:                                                          \
    static constexpr std::string_view className() { return #C; } \
    static void describe(::platform::Describer<C>& d)

/// Registers a described class with the loader, the buttons and the simulator; put it in the .cpp.
#define ARCWOOD_REGISTER(C) [[maybe_unused]] static const bool arcwoodRegistered_##C = ::platform::registerClass<C>(#C)
