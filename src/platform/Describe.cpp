/*
 * Converts JSON to component fields and back, and keeps the name-ordered registry of classes and
 * statics. A codec's load checks the JSON kind, and the range where one applies, before
 * converting, and raises ContentError on a mismatch. Numeric vectors pass each element through the
 * float codec, so they share its range check, while object and template names are resolved by the
 * LoadContext. Content rules are judged on what save returns rather than on the members, so
 * brokenRule is meaningful only after the fields are loaded.
 */
#include "platform/Describe.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>

namespace platform {

const FieldInfo* ClassInfo::field(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

namespace {

// Searches nested arrays as well, so one negative number in a list of vectors is enough. Entries
// that are not numbers never count as negative.
bool holdsNegative(const Json& v) {
    if (v.is_array()) return std::any_of(v.begin(), v.end(), holdsNegative);
    return v.is_number() && v.get<double>() < 0.0;
}

// Returns the first offending number, depth first, so that the message can quote it alone instead
// of the whole list. The pointer leads into `v` and is good only as long as `v` lives.
const Json* firstBeyond(const Json& v, double limit) {
    if (v.is_array())
        for (const Json& e : v)
            if (const Json* found = firstBeyond(e, limit)) return found;
    return v.is_number() && !(std::fabs(v.get<double>()) <= limit) ? &v : nullptr;
}

}  // namespace

// Checks the rules in the order they were described and reports only the first one broken. Saving
// the field to JSON lets one check serve numbers, vectors, texts and lists without knowing the
// member's type.
std::string ClassInfo::brokenRule(const Component& c) const {
    for (const FieldRule& r : rules) {
        const FieldInfo* f = field(r.field);
        // A rule that names an undescribed field is reported like a broken one, so a misspelt name
        // in describe shows up when the component is checked.
        if (!f) return r.field + ": no such field";
        const Json v = f->save(c);
        if (r.kind == FieldRule::Kind::MinLength && v.is_string() && v.get_ref<const std::string&>().size() < r.count)
            return r.field + ": needs at least " + std::to_string(r.count) + " characters, has " +
                   std::to_string(v.get_ref<const std::string&>().size());
        if (r.kind == FieldRule::Kind::MinLength && !v.is_string() && v.size() < r.count)
            return r.field + ": needs at least " + std::to_string(r.count) + (r.count == 1 ? " entry" : " entries") +
                   ", has " + std::to_string(v.size());
        if (r.kind == FieldRule::Kind::NonNegative && holdsNegative(v))
            return r.field + ": must not be negative, got " + shown(v);
        if (r.kind == FieldRule::Kind::Bounded)
            if (const Json* beyond = firstBeyond(v, r.limit))
                return r.field + ": " + shown(*beyond) + " lies beyond " + shown(Json(r.limit));
    }
    return {};
}

const OperationInfo* ClassInfo::operation(std::string_view n) const {
    for (const auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

ClassRegistry& ClassRegistry::instance() {
    // Built on the first call, so registrations that run during static initialisation find it
    // ready whatever order the source files start in.
    static ClassRegistry registry;
    return registry;
}

// Inserts in name order, which the binary search in find depends on. A second class of the same
// name lands before the first, so find returns the later one. The entries are held by pointer, so
// a ClassInfo stays at its address when the vector grows.
void ClassRegistry::add(std::unique_ptr<ClassInfo> info) {
    auto at = std::lower_bound(classes_.begin(), classes_.end(), info->name,
                               [](const auto& c, const std::string& n) { return c->name < n; });
    classes_.insert(at, std::move(info));
}

// Statics are stored by value, unlike classes, so a pointer from findStatic holds only until the
// next addStatic moves the entries.
void ClassRegistry::addStatic(StaticInfo info) {
    auto at = std::lower_bound(statics_.begin(), statics_.end(), info.key,
                               [](const StaticInfo& s, const std::string& k) { return s.key < k; });
    statics_.insert(at, std::move(info));
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto at = std::lower_bound(classes_.begin(), classes_.end(), name,
                               [](const auto& c, std::string_view n) { return c->name < n; });
    // The search yields the first name not less than the one asked for, which may be a different
    // name or the end, so both are ruled out.
    return at != classes_.end() && (*at)->name == name ? at->get() : nullptr;
}

const StaticInfo* ClassRegistry::findStatic(std::string_view key) const {
    for (const auto& s : statics_)
        if (s.key == key) return &s;
    return nullptr;
}

// Each reset closure carries the copy of the value that Describer::statik took at registration.
void ClassRegistry::resetStatics() const {
    for (const auto& s : statics_) s.reset();
}

// Never returns; the loaders rely on this and convert straight after their check without an else.
void throwType(const char* expected, const Json& got) {
    throw ContentError(std::string("expected ") + expected + ", got " + shown(got));
}

std::string shown(const Json& value) {
    // A message names the value; a megabyte of it would hide the message.
    constexpr std::size_t longest = 80;
    // The replace handler substitutes invalid UTF-8; the default one would throw from inside the
    // building of an error message.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() <= longest) return text;
    const std::size_t size = text.size();
    text.resize(longest);
    return text + "... (" + std::to_string(size) + " characters)";
}

std::int32_t FieldCodec<std::int32_t>::load(const Json& j, LoadContext&) {
    if (!j.is_number_integer()) throwType("a whole number", j);
    const auto v = j.get<std::int64_t>();
    // An unsigned value above the 64-bit signed range wraps in `v`: 18446744073709551615 becomes
    // -1 and would pass the range test below, so it is compared unsigned first.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX))
        throwType("a 32-bit whole number", j);
    if (v < INT32_MIN || v > INT32_MAX) throwType("a 32-bit whole number", j);
    return static_cast<std::int32_t>(v);
}

float FieldCodec<float>::load(const Json& j, LoadContext&) {
    // The dump spells out infinities and NaN, but no content or script may set one: physics and
    // every sum they reach would be poisoned.
    if (!j.is_number()) throwType("a number", j);
    const double v = j.get<double>();
    // Written as a negated <= so that NaN, which fails every comparison, is refused too. The check
    // comes before the cast because narrowing an out-of-range double, such as 1e39, is undefined.
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
        throw ContentError(shown(j) + " lies beyond the range of a float");
    return static_cast<float>(v);
}

Json FieldCodec<float>::save(float v) {
    // JSON has no NaN or infinity, so these are written as texts, which load refuses.
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    // The shortest text that reads back to the same float, so 0.1f dumps as 0.1.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    // to_chars writes no terminator, hence the string built from its end pointer. Widening the
    // float directly would give 0.10000000149011612 for 0.1f.
    return Json(std::strtod(std::string(buffer, result.ptr).c_str(), nullptr));
}

bool FieldCodec<bool>::load(const Json& j, LoadContext&) {
    if (!j.is_boolean()) throwType("true or false", j);
    return j.get<bool>();
}

std::string FieldCodec<std::string>::load(const Json& j, LoadContext&) {
    if (!j.is_string()) throwType("a text", j);
    return j.get<std::string>();
}

namespace {
template <int N>
glm::vec<N, float> loadVector(const Json& j, LoadContext& ctx) {
    if (!j.is_array() || j.size() != N) throwType(N == 2 ? "[x, y]" : N == 3 ? "[x, y, z]" : "[r, g, b, a]", j);
    glm::vec<N, float> v;
    for (int i = 0; i < N; ++i) v[i] = FieldCodec<float>::load(j[static_cast<std::size_t>(i)], ctx);
    return v;
}
template <int N>
Json saveVector(const glm::vec<N, float>& v) {
    Json a = Json::array();
    for (int i = 0; i < N; ++i) a.push_back(FieldCodec<float>::save(v[i]));
    return a;
}
}  // namespace

Vec2 FieldCodec<Vec2>::load(const Json& j, LoadContext& ctx) { return loadVector<2>(j, ctx); }
Json FieldCodec<Vec2>::save(Vec2 v) { return saveVector<2>(v); }
Vec3 FieldCodec<Vec3>::load(const Json& j, LoadContext& ctx) {
    // Two numbers are accepted with z at 0, so [3, 4] loads as (3, 4, 0).
    if (j.is_array() && j.size() == 2) {
        const Vec2 v = loadVector<2>(j, ctx);
        return Vec3(v, 0.0f);
    }
    return loadVector<3>(j, ctx);
}
Json FieldCodec<Vec3>::save(Vec3 v) { return saveVector<3>(v); }

// Accepts a hex text, three numbers with alpha taken as 1, or four numbers. Saving writes four
// numbers whichever form was read.
Vec4 FieldCodec<Vec4>::load(const Json& j, LoadContext& ctx) {
    if (j.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        const auto s = j.get<std::string>();
        // Every digit is checked before stoi, which would stop quietly at a bad second digit and
        // throw its own exception, not ContentError, at a bad first one.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
            // Reads two hex digits at an offset that counts the '#': "#ff8000" gives 255/255 = 1,
            // 128/255 ≈ 0.502 and 0, with alpha 1.
            auto channel = [&](std::size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
            return Vec4(channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f);
        }
        throwType("a colour \"#rrggbb\"", j);
    }
    if (j.is_array() && j.size() == 3) return Vec4(loadVector<3>(j, ctx), 1.0f);
    return loadVector<4>(j, ctx);
}
Json FieldCodec<Vec4>::save(Vec4 v) { return saveVector<4>(v); }

// Null means an unset reference, while a path that leads nowhere raises ContentError from the
// context.
ObjectRef FieldCodec<ObjectRef>::load(const Json& j, LoadContext& ctx) {
    if (j.is_null()) return {};
    if (!j.is_string()) throwType("a path such as \"/Hero\" or null", j);
    return ctx.object(j.get<std::string>()).ref();
}
// A reference that no longer yields an object is saved as null, the same as an unset one.
Json FieldCodec<ObjectRef>::save(const ObjectRef& r) {
    Object* o = r.tryGet();
    return o ? Json(o->path()) : Json(nullptr);
}

Template FieldCodec<Template>::load(const Json& j, LoadContext& ctx) {
    if (j.is_null()) return {};
    if (!j.is_string()) throwType("a template name", j);
    return ctx.findTemplate(j.get<std::string>());
}
Json FieldCodec<Template>::save(const Template& t) { return t.isSet() ? Json(t.name()) : Json(nullptr); }

}  // namespace platform
