/*
 * Turns JSON content into field values and back, in two stages. Packing checks a value's JSON type
 * and range with no context at hand and throws ContentError on a mismatch; unpacking object
 * references and templates then looks them up through the LoadContext, or leaves them unset while
 * it is drafting. Saving writes a value back as JSON. Vectors written as arrays pass each number
 * through the float codec, so its range check applies to them too.
 */
#include "platform/content/FieldCodecs.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace platform {

namespace {

// The names of a path below its start, empty ones kept: "a//b" names no object, as it should.
std::vector<std::string> splitPath(const std::string& rest) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The loop runs once more when start equals the size, so a trailing slash or an empty text
    // still yields a last, empty name: "a/" gives "a" and "".
    while (start <= rest.size()) {
        std::size_t end = rest.find('/', start);
        if (end == std::string::npos) end = rest.size();
        parts.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

ObjectPath ObjectPath::parse(const Json& j) {
    if (j.is_null()) return {};
    if (!j.is_string()) throwType("a path such as \"/Hero\" or null", j);
    return fromText(j.get<std::string>());
}

ObjectPath ObjectPath::fromText(std::string text) {
    ObjectPath p;
    p.text = std::move(text);
    // A lone "~" leaves parts empty and so means the copy's root itself, while "~/Gun" drops two
    // characters and yields the one name "Gun".
    if (p.text == "~") {
        p.from = From::Copy;
    } else if (p.text.rfind("~/", 0) == 0) {
        p.from = From::Copy;
        p.parts = splitPath(p.text.substr(2));
    } else if (!p.text.empty() && p.text[0] == '/') {
        p.from = From::Scene;
        p.parts = splitPath(p.text.substr(1));
    } else {
        throw ContentError("reference '" + p.text + "' must start with '/' or '~'");
    }
    return p;
}

void throwType(const char* expected, const Json& got) {
    throw ContentError(std::string("expected ") + expected + ", got " + shown(got));
}

std::string shown(const Json& value) {
    // A message names the value; a megabyte of it would hide the message.
    constexpr std::size_t longest = 80;
    // The replace handler substitutes invalid UTF-8 instead of throwing, so building an error
    // message does not itself fail on a badly encoded string.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() <= longest) return text;
    const std::size_t size = text.size();
    text.resize(longest);
    return text + "... (" + std::to_string(size) + " characters)";
}

std::int32_t FieldCodec<std::int32_t>::pack(const Json& j) {
    if (!j.is_number_integer()) throwType("a whole number", j);
    const auto v = j.get<std::int64_t>();
    // An unsigned value above the int64 range wraps in v: 18446744073709551615 becomes -1 and
    // would pass the test below, so unsigned values are compared unconverted first.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX))
        throwType("a 32-bit whole number", j);
    if (v < INT32_MIN || v > INT32_MAX) throwType("a 32-bit whole number", j);
    return static_cast<std::int32_t>(v);
}

float FieldCodec<float>::pack(const Json& j) {
    // The dump spells out infinities and NaN, but no content or script may set one: physics and
    // every sum they reach would be poisoned.
    if (!j.is_number()) throwType("a number", j);
    const double v = j.get<double>();
    // Compared as a double before narrowing, because casting an out-of-range double to float is
    // undefined. The negated <= also turns away NaN, for which <= is false.
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
        throw ContentError(shown(j) + " lies beyond the range of a float");
    return static_cast<float>(v);
}

Json FieldCodec<float>::save(float v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    // The shortest text that reads back to the same float, so 0.1f dumps as 0.1.
    char buffer[32];
    // to_chars writes no terminating zero, so the text is cut at result.ptr before strtod reads
    // it.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return Json(std::strtod(std::string(buffer, result.ptr).c_str(), nullptr));
}

bool FieldCodec<bool>::pack(const Json& j) {
    if (!j.is_boolean()) throwType("true or false", j);
    return j.get<bool>();
}

std::string FieldCodec<std::string>::pack(const Json& j) {
    if (!j.is_string()) throwType("a text", j);
    return j.get<std::string>();
}

namespace {

// How a vector is written in content: its type's name, the array it is written as and, for a
// vector that may be written one shorter, the last component it then takes.
template <glm::length_t N>
struct VectorText;
template <>
struct VectorText<2> {
    static constexpr const char* type = "vec2";
    static constexpr const char* array = "[x, y]";
};
template <>
struct VectorText<3> {
    static constexpr const char* type = "vec3";
    static constexpr const char* array = "[x, y, z]";
    static constexpr float shortLast = 0.0f;  // on the plane
};
template <>
struct VectorText<4> {
    static constexpr const char* type = "color";
    static constexpr const char* array = "[r, g, b, a]";
    static constexpr float shortLast = 1.0f;  // opaque
};

// "#rrggbb" or "#rrggbbaa"
Vec4 colourFromText(const Json& j) {
    const auto s = j.get<std::string>();
    // The digits are checked first because stoi would accept a sign or leading spaces and stop
    // quietly at a later bad character. "#ff8000" gives 1, 128/255 (about 0.502), 0 and alpha 1.
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
        std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        return Vec4(channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f);
    }
    throwType("a colour \"#rrggbb\"", j);
}

}  // namespace

template <glm::length_t N>
std::string VectorCodec<N>::typeName() {
    return VectorText<N>::type;
}

template <glm::length_t N>
auto VectorCodec<N>::pack(const Json& j) -> Vector {
    if constexpr (N == 4)
        if (j.is_string()) return colourFromText(j);
    // An array one short goes to the next smaller codec, whose full length it matches, so at most
    // one component is filled in: [1, 2] becomes (1, 2, 0) as a vec3 but is refused as a color.
    if constexpr (N > 2)
        if (j.is_array() && j.size() == static_cast<std::size_t>(N - 1))
            return Vector(VectorCodec<N - 1>::pack(j), VectorText<N>::shortLast);
    if (!j.is_array() || j.size() != static_cast<std::size_t>(N)) throwType(VectorText<N>::array, j);
    Vector v;
    for (glm::length_t i = 0; i < N; ++i) v[i] = FieldCodec<float>::pack(j[static_cast<std::size_t>(i)]);
    return v;
}

template <glm::length_t N>
Json VectorCodec<N>::save(Vector v) {
    Json a = Json::array();
    for (glm::length_t i = 0; i < N; ++i) a.push_back(FieldCodec<float>::save(v[i]));
    return a;
}

template struct VectorCodec<2>;
template struct VectorCodec<3>;
template struct VectorCodec<4>;

ObjectRef FieldCodec<ObjectRef>::unpack(const ObjectPath& p, LoadContext& ctx) {
    // Tested before the lookup because objectAt raises ContentError when the path leads to no
    // object, and a draft is built before any exist.
    if (p.from == ObjectPath::From::Nowhere || ctx.drafting()) return {};
    return ctx.objectAt(p).ref();
}
Json FieldCodec<ObjectRef>::save(const ObjectRef& r) {
    Object* o = r.tryGet();
    return o ? Json(o->path()) : Json(nullptr);
}

TemplateName FieldCodec<Template>::pack(const Json& j) {
    if (j.is_null()) return {};
    if (!j.is_string()) throwType("a template name", j);
    return {true, j.get<std::string>()};
}
Template FieldCodec<Template>::unpack(const TemplateName& p, LoadContext& ctx) {
    return p.set && !ctx.drafting() ? ctx.findTemplate(p.name) : Template();
}
Json FieldCodec<Template>::save(const Template& t) { return t.isSet() ? Json(t.name()) : Json(nullptr); }

}  // namespace platform
