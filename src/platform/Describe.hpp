#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Errors.hpp"
#include "platform/Handle.hpp"
#include "platform/List.hpp"
#include "platform/Math.hpp"
#include "platform/Object.hpp"
#include "platform/Template.hpp"

namespace platform {

/// What the loader, the simulator's script and assignments need to turn content text into values.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// The object at a content path; raises ContentError when there is none.
    virtual Object& object(const std::string& path) = 0;
    /// The template of that name; raises ContentError when there is none.
    virtual Template findTemplate(const std::string& name) = 0;
};

/// How one field type is read from content and written to the dump.
template <class T, class Enable = void>
struct FieldCodec;

/// A described member of a component class.
struct FieldInfo {
    std::string name;
    std::string type;
    bool configured = true;
    std::function<void(Component&, const Json&, LoadContext&)> load;
    std::function<Json(const Component&)> save;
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
        return f;
    }
    ClassInfo& info_;
};

// Whether C has its own version of a hook: true unless the name C sees is Behaviour's own. A hook
// that is not visible from here counts as C's own, so it is never skipped.
#define ARCWOOD_DECLARES_HOOK(hook)                                                         \
    template <class C>                                                                      \
    constexpr bool declares_##hook() {                                                      \
        if constexpr (requires { &C::hook; })                                               \
            return !std::is_same_v<decltype(&C::hook), void (Behaviour::*)()>;              \
        else                                                                                \
            return true;                                                                    \
    }
ARCWOOD_DECLARES_HOOK(physicsTick)
ARCWOOD_DECLARES_HOOK(tick)
ARCWOOD_DECLARES_HOOK(lateTick)
#undef ARCWOOD_DECLARES_HOOK

template <class C>
bool registerClass(std::string_view name) {
    auto info = std::make_unique<ClassInfo>();
    info->name = std::string(name);
    info->isBehaviour = std::is_base_of_v<Behaviour, C>;
    info->hasPhysicsTick = declares_physicsTick<C>();
    info->hasTick = declares_tick<C>();
    info->hasLateTick = declares_lateTick<C>();
    info->create = [] { return std::unique_ptr<Component>(new C()); };
    Describer<C> d(*info);
    C::describe(d);
    ClassRegistry::instance().add(std::move(info));
    return true;
}

// ---- codecs for the field types that content uses ----

[[noreturn]] void throwType(const char* expected, const Json& got);
/// A value as messages show it: its JSON text, cut after a few dozen characters.
std::string shown(const Json& value);

template <>
struct FieldCodec<std::int32_t> {
    static std::string typeName() { return "int"; }
    static std::int32_t load(const Json& j, LoadContext&);
    static Json save(std::int32_t v) { return v; }
};
template <>
struct FieldCodec<float> {
    static std::string typeName() { return "float"; }
    static float load(const Json& j, LoadContext&);
    static Json save(float v);
};
template <>
struct FieldCodec<bool> {
    static std::string typeName() { return "bool"; }
    static bool load(const Json& j, LoadContext&);
    static Json save(bool v) { return v; }
};
template <>
struct FieldCodec<std::string> {
    static std::string typeName() { return "text"; }
    static std::string load(const Json& j, LoadContext&);
    static Json save(const std::string& v) { return v; }
};
template <>
struct FieldCodec<Vec2> {
    static std::string typeName() { return "vec2"; }
    static Vec2 load(const Json& j, LoadContext&);
    static Json save(Vec2 v);
};
template <>
struct FieldCodec<Vec3> {
    static std::string typeName() { return "vec3"; }
    static Vec3 load(const Json& j, LoadContext&);
    static Json save(Vec3 v);
};
template <>
struct FieldCodec<Vec4> {
    static std::string typeName() { return "color"; }
    static Vec4 load(const Json& j, LoadContext&);
    static Json save(Vec4 v);
};
template <>
struct FieldCodec<ObjectRef> {
    static std::string typeName() { return "object"; }
    static ObjectRef load(const Json& j, LoadContext& ctx);
    static Json save(const ObjectRef& r);
};
template <>
struct FieldCodec<Template> {
    static std::string typeName() { return "template"; }
    static Template load(const Json& j, LoadContext& ctx);
    static Json save(const Template& t);
};
template <class T>
struct FieldCodec<Ref<T>> {
    static std::string typeName() { return "ref<" + std::string(T::className()) + ">"; }
    static Ref<T> load(const Json& j, LoadContext& ctx) {
        if (j.is_null()) return {};
        Object& o = FieldCodec<ObjectRef>::load(j, ctx).get();
        T* t = o.find<T>();
        if (!t) throw ContentError("object '" + o.path() + "' has no " + std::string(T::className()));
        return Ref<T>(t->id());
    }
    static Json save(const Ref<T>& r) {
        T* t = r.tryGet();
        return t ? Json(t->object().path()) : Json(nullptr);
    }
};
template <class T>
struct FieldCodec<List<T>> {
    static std::string typeName() { return "list<" + FieldCodec<T>::typeName() + ">"; }
    static List<T> load(const Json& j, LoadContext& ctx) {
        if (!j.is_array()) throwType("a list", j);
        List<T> out;
        for (const Json& e : j) out.push_back(FieldCodec<T>::load(e, ctx));
        return out;
    }
    static Json save(const List<T>& l) {
        Json a = Json::array();
        for (const auto& e : l.items()) a.push_back(FieldCodec<T>::save(e));
        return a;
    }
};

}  // namespace platform

/// Declares a component class's name and its description hook; put it in the class body.
#define ARCWOOD_COMPONENT(C)                                          \
public:                                                               \
    static constexpr std::string_view className() { return #C; }     \
    static void describe(::platform::Describer<C>& d)

/// Registers a described class with the loader, the buttons and the simulator; put it in the .cpp.
#define ARCWOOD_REGISTER(C) \
    [[maybe_unused]] static const bool arcwoodRegistered_##C = ::platform::registerClass<C>(#C)
