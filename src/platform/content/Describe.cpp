/*
 * Holds the class and static tables through which components are looked up by name, along with the
 * checks that field rules ask for. Classes and statics are inserted in name order as they
 * register, and class lookup relies on that order. Rules are tested on a field's saved JSON value,
 * so one check serves fields of different types. Statics are recorded with their value at
 * registration for a later reset.
 */
#include "platform/content/Describe.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Resolves nothing: a draft's references stay unset.
class Drafting final : public LoadContext {
public:
    Object& object(const std::string& path) override { throw ContentError("'" + path + "' is not resolved here"); }
    Template findTemplate(const std::string& name) override {
        throw ContentError("template '" + name + "' is not looked up here");
    }
    bool drafting() const override { return true; }
};

}  // namespace

// Unpacks with a context whose lookups throw and whose drafting() is true, so values can be read
// without a scene to resolve paths in.
void FieldType::draft(const PackedValue& p, void* value) const {
    Drafting none;
    unpack(p, value, none);
}

template class CodecType<std::int32_t>;
template class CodecType<float>;
template class CodecType<bool>;
template class CodecType<std::string>;
template class CodecType<Vec2>;
template class CodecType<Vec3>;
template class CodecType<Vec4>;
template class CodecType<ObjectRef>;
template class CodecType<Template>;
template class CodecType<List<float>>;
template class CodecType<List<std::int32_t>>;
template class CodecType<List<std::string>>;
template class CodecType<List<ObjectRef>>;

const FieldInfo* ClassInfo::field(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

namespace {

bool holdsNegative(const Json& v) {
    // Lists are searched to any depth. Strings and other non-numbers count as not negative.
    if (v.is_array()) return std::any_of(v.begin(), v.end(), holdsNegative);
    return v.is_number() && v.get<double>() < 0.0;
}

const Json* firstBeyond(const Json& v, double limit) {
    if (v.is_array())
        for (const Json& e : v)
            if (const Json* found = firstBeyond(e, limit)) return found;
    // A value equal to the limit passes, and the negated test also catches NaN. With limit 10, [3,
    // [-12, 40]] yields -12. The pointer leads into `v`, which must outlive it.
    return v.is_number() && !(std::fabs(v.get<double>()) <= limit) ? &v : nullptr;
}

}  // namespace

// Returns the message for the first broken rule in list order, or an empty string when all hold. A
// rule naming an unknown field counts as broken.
std::string ClassInfo::brokenRule(const Component& c) const {
    for (const FieldRule& r : rules) {
        const FieldInfo* f = field(r.field);
        if (!f) return r.field + ": no such field";
        const Json v = f->save(c);
        // Strings need their own branch because Json::size() is 1 for any string. The length is
        // counted in bytes.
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
    // Created on first use, so registrations that run during static initialisation find it ready,
    // whatever order the source files start in.
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::add(std::unique_ptr<ClassInfo> info) {
    // Inserting at the lower bound keeps the list sorted, as the binary search in find requires.
    auto at = std::lower_bound(classes_.begin(), classes_.end(), info->name,
                               [](const auto& c, const std::string& n) { return c->name < n; });
    classes_.insert(at, std::move(info));
}

void ClassRegistry::addStatic(std::string key, const FieldType& type, void* address) {
    // Packs the current value as the one to return to, so a static must be registered before
    // anything changes it.
    StaticInfo info{std::move(key), &type, address, type.pack(type.save(address))};
    auto at = std::lower_bound(statics_.begin(), statics_.end(), info.key,
                               [](const StaticInfo& s, const std::string& k) { return s.key < k; });
    statics_.insert(at, std::move(info));
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
    auto at = std::lower_bound(classes_.begin(), classes_.end(), name,
                               [](const auto& c, std::string_view n) { return c->name < n; });
    // The lower bound is merely the first name not less than the one sought, so equality must
    // still be tested.
    return at != classes_.end() && (*at)->name == name ? at->get() : nullptr;
}

const StaticInfo* ClassRegistry::findStatic(std::string_view key) const {
    for (const auto& s : statics_)
        if (s.key == key) return &s;
    return nullptr;
}

void ClassRegistry::resetStatics() const {
    for (const auto& s : statics_) s.reset();
}

}  // namespace platform
