#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Errors.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/List.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "platform/content/Template.hpp"

namespace platform {

/// A reference path read once from content: "/Root/Child" from the scene's roots, "~" or
/// "~/Gun" inside a copy of a template, or no object at all.
struct ObjectPath {
    enum class From : std::uint8_t { Nowhere, Copy, Scene };
    From from = From::Nowhere;
    std::string text;
    /// The names walked below the copy's root, or from a scene root (the first is the root's).
    std::vector<std::string> parts;

    /// Reads null or a path; raises ContentError for any other value or a path of neither kind.
    static ObjectPath parse(const Json& j);
    /// Reads a path's text; raises ContentError when it starts with neither '/' nor '~'.
    static ObjectPath fromText(std::string text);
};

/// What the loader, the simulator's script and assignments need to turn content text into values.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// The object at a content path; raises ContentError when there is none.
    virtual Object& object(const std::string& path) = 0;
    /// The object at a path read beforehand; by default looked up by its text.
    virtual Object& objectAt(const ObjectPath& path) { return object(path.text); }
    /// The template of that name; raises ContentError when there is none.
    virtual Template findTemplate(const std::string& name) = 0;
    /// Whether references are left unset instead of resolved: a draft of a component, built at
    /// load to check its class's rules before any object exists.
    virtual bool drafting() const { return false; }
};

/// How one field type is read from content and written to the dump. `Packed` is the value
/// checked and decoded at load, `pack` makes it, `unpack` turns it into the field's value when
/// a copy is built, resolving the references in it (none while the context is drafting), and
/// `save` writes the value back. The loader sees a codec through its FieldType (Describe.hpp).
template <class T, class Enable = void>
struct FieldCodec;

/// The packed form of a type that holds no references is the value itself.
template <class T>
struct PlainCodec {
    using Packed = T;
    static const T& unpack(const Packed& p, LoadContext&) { return p; }
};

[[noreturn]] void throwType(const char* expected, const Json& got);
/// A value as messages show it: its JSON text, cut after a few dozen characters.
std::string shown(const Json& value);

template <>
struct FieldCodec<std::int32_t> : PlainCodec<std::int32_t> {
    static std::string typeName() { return "int"; }
    static std::int32_t pack(const Json& j);
    static Json save(std::int32_t v) { return v; }
};
template <>
struct FieldCodec<float> : PlainCodec<float> {
    static std::string typeName() { return "float"; }
    static float pack(const Json& j);
    static Json save(float v);
};
template <>
struct FieldCodec<bool> : PlainCodec<bool> {
    static std::string typeName() { return "bool"; }
    static bool pack(const Json& j);
    static Json save(bool v) { return v; }
};
template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {
    static std::string typeName() { return "text"; }
    static std::string pack(const Json& j);
    static Json save(const std::string& v) { return v; }
};
/// The vectors' codec, one for each size: Vec2 is [x, y]; Vec3 is [x, y, z], or [x, y] on the
/// plane; Vec4 is a colour, [r, g, b, a], [r, g, b] (opaque), "#rrggbb" or "#rrggbbaa".
template <glm::length_t N>
struct VectorCodec : PlainCodec<glm::vec<N, float>> {
    using Vector = glm::vec<N, float>;
    static std::string typeName();
    static Vector pack(const Json& j);
    static Json save(Vector v);
};
extern template struct VectorCodec<2>;
extern template struct VectorCodec<3>;
extern template struct VectorCodec<4>;
template <>
struct FieldCodec<Vec2> : VectorCodec<2> {};
template <>
struct FieldCodec<Vec3> : VectorCodec<3> {};
template <>
struct FieldCodec<Vec4> : VectorCodec<4> {};
template <>
struct FieldCodec<ObjectRef> {
    using Packed = ObjectPath;
    static std::string typeName() { return "object"; }
    static Json save(const ObjectRef& r);
    static ObjectPath pack(const Json& j) { return ObjectPath::parse(j); }
    static ObjectRef unpack(const ObjectPath& p, LoadContext& ctx);
};
/// A template named in content; it is looked up when a copy is built, so a scene's own
/// template of that name is found before a shared one.
struct TemplateName {
    bool set = false;
    std::string name;
};
template <>
struct FieldCodec<Template> {
    using Packed = TemplateName;
    static std::string typeName() { return "template"; }
    static Json save(const Template& t);
    static TemplateName pack(const Json& j);
    static Template unpack(const TemplateName& p, LoadContext& ctx);
};
template <class T>
struct FieldCodec<Ref<T>> {
    using Packed = ObjectPath;
    static std::string typeName() { return "ref<" + std::string(T::className()) + ">"; }
    static Json save(const Ref<T>& r) {
        T* t = r.tryGet();
        return t ? Json(t->object().path()) : Json(nullptr);
    }
    static ObjectPath pack(const Json& j) { return ObjectPath::parse(j); }
    static Ref<T> unpack(const ObjectPath& p, LoadContext& ctx) {
        if (p.from == ObjectPath::From::Nowhere || ctx.drafting()) return {};
        return componentOf(ctx.objectAt(p));
    }

private:
    static Ref<T> componentOf(Object& o) {
        T* t = o.find<T>();
        if (!t) throw ContentError("object '" + o.path() + "' has no " + std::string(T::className()));
        return Ref<T>(t->id());
    }
};

/// A list is a JSON array of its elements' values, each read and written by the element's codec.
template <class T>
struct FieldCodec<List<T>> {
    using Packed = std::vector<typename FieldCodec<T>::Packed>;
    static std::string typeName() { return "list<" + FieldCodec<T>::typeName() + ">"; }
    static Packed pack(const Json& j) {
        if (!j.is_array()) throwType("a list", j);
        Packed out;
        out.reserve(j.size());
        for (const Json& e : j) out.push_back(FieldCodec<T>::pack(e));
        return out;
    }
    static List<T> unpack(const Packed& p, LoadContext& ctx) {
        List<T> out;
        out.items().reserve(p.size());
        for (const auto& e : p) out.push_back(FieldCodec<T>::unpack(e, ctx));
        return out;
    }
    static Json save(const List<T>& l) {
        Json a = Json::array();
        for (const auto& e : l.items()) a.push_back(FieldCodec<T>::save(e));
        return a;
    }
};

}  // namespace platform
