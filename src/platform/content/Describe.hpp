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
#include "platform/core/Handle.hpp"
#include "platform/core/List.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "platform/content/Template.hpp"

namespace platform {

/// A described member of a component class.
struct FieldInfo {
    std::string name;
    std::string type;
    bool configured = true;
    std::function<void(Component&, const Json&, LoadContext&)> load;
    std::function<Json(const Component&)> save;
    /// Checks and decodes a content value at load, ready to be set on every copy built.
    std::function<std::shared_ptr<const PackedValue>(const Json&)> pack;
};

/// A public operation that buttons and scripts can call by name.
struct OperationInfo {
    std::string name;
    std::function<void(Component&)> call;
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
    std::function<std::unique_ptr<Component>()> create;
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
    std::string type;
    std::function<Json()> get;
    std::function<void(const Json&, LoadContext&)> set;
    std::function<void()> reset;
};

/// Every described class and static, filled at start-up by the registrations next to each class.
class ClassRegistry {
public:
    static ClassRegistry& instance();
    void add(std::unique_ptr<ClassInfo> info);
    void addStatic(StaticInfo info);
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
        info_.operations.push_back({std::move(name), [fn](Component& c) { (static_cast<C&>(c).*fn)(); }});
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
        StaticInfo s;
        s.key = info_.name + "." + name;
        s.type = FieldCodec<T>::typeName();
        s.get = [address] { return FieldCodec<T>::save(*address); };
        s.set = [address](const Json& j, LoadContext& ctx) { *address = FieldCodec<T>::load(j, ctx); };
        s.reset = [address, initial = *address] { *address = initial; };
        ClassRegistry::instance().addStatic(std::move(s));
        return *this;
    }

private:
    template <class T>
    static FieldInfo makeField(std::string name, T C::*member, bool configured) {
        FieldInfo f;
        f.name = std::move(name);
        f.type = FieldCodec<T>::typeName();
        f.configured = configured;
        f.load = [member](Component& c, const Json& j, LoadContext& ctx) {
            static_cast<C&>(c).*member = FieldCodec<T>::load(j, ctx);
        };
        f.save = [member](const Component& c) { return FieldCodec<T>::save(static_cast<const C&>(c).*member); };
        // Every field is checked and decoded when its content loads, a template's too.
        static_assert(PackedCodec<T>, "a field's codec packs its values (see FieldCodec)");
        f.pack = [member](const Json& j) -> std::shared_ptr<const PackedValue> {
            return std::make_shared<PackedMember<T>>(member, FieldCodec<T>::pack(j));
        };
        return f;
    }

    // A value decoded at load: building a copy only resolves the references in it.
    template <class T>
    class PackedMember final : public PackedValue {
    public:
        PackedMember(T C::*member, typename FieldCodec<T>::Packed value) : member_(member), value_(std::move(value)) {}
        void apply(Component& c, LoadContext& ctx) const override {
            static_cast<C&>(c).*member_ = FieldCodec<T>::unpack(value_, ctx);
        }
        void applyDraft(Component& c) const override { static_cast<C&>(c).*member_ = FieldCodec<T>::draft(value_); }

    private:
        T C::*member_;
        typename FieldCodec<T>::Packed value_;
    };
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
