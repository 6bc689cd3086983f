/*
 * Turns JSON object descriptions into a flat list of nodes, in two phases. addTop walks a
 * description depth first: each object appends one node, reads its placement, lists its components
 * and then descends into its children. The components' fields are merely queued at that point, as
 * pointers into the JSON. finish then decodes the queued fields, checks the class rules and hands
 * the result over. The JSON given to addTop must therefore stay alive and unchanged until finish
 * returns.
 */
#include "platform/content/ObjectPacker.hpp"

#include <cmath>
#include <set>

#include "platform/content/Content.hpp"
#include "platform/content/Describe.hpp"

namespace platform {

namespace {

const std::set<std::string>& objectKeys() {
    static const std::set<std::string> keys{"name",  "tag",        "active",   "position", "rotation",
                                            "scale", "components", "children", "base"};
    return keys;
}

}  // namespace

// A wrong type is reported with the whole value, so that the reader sees the list it sits in,
// while a number out of range is reported by itself.
float placementNumber(const Json& e, const std::string& what, const Json& whole) {
    if (!e.is_number()) throw ContentError(what + ": expected numbers, got " + shown(whole));
    const double v = e.get<double>();
    // The negated comparison also refuses NaN, for which every ordering is false. It has to come
    // before the cast, since converting a double outside the range of float is undefined.
    if (!(std::fabs(v) <= kLargestPlacement))
        throw ContentError(what + ": " + shown(e) + " lies beyond " + shown(Json(kLargestPlacement)));
    return static_cast<float>(v);
}

// A missing third number leaves z at 0: [3, 4] gives (3, 4, 0). Callers that need another default
// set it afterwards, as readPlacement does for a scale.
Vec3 readVec3(const Json& j, const std::string& what) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3)
        throw ContentError(what + ": expected [x, y] or [x, y, z], got " + shown(j));
    Vec3 v(0.0f);
    for (std::size_t i = 0; i < j.size(); ++i) v[static_cast<int>(i)] = placementNumber(j[i], what, j);
    return v;
}

Quat readRotation(const Json& j) {
    if (j.is_number()) return rotationAboutZ(placementNumber(j, "rotation", j));
    if (j.is_array() && j.size() == 4) {
        float c[4];
        for (std::size_t i = 0; i < 4; ++i) c[i] = placementNumber(j[i], "rotation", j);
        // The constructor takes w first, while content lists it last: [0, 0, 0, 1] gives w = 1,
        // the identity.
        const Quat q(c[3], c[0], c[1], c[2]);
        // Four zeros have no direction to normalize. Any other length is accepted and scaled to 1,
        // so [0, 0, 0, 2] is the identity too.
        if (!(glm::length(q) > 0.0f)) throw ContentError("rotation: " + shown(j) + " is no rotation");
        return glm::normalize(q);
    }
    throw ContentError("rotation: expected degrees about the depth axis or [x, y, z, w], got " + shown(j));
}

// Works on a description that is not checked yet, so a missing or mistyped name falls back to
// `otherwise` and the error itself is left to add. A name that comes from the base template is not
// seen here.
std::string givenName(const Json& given, const std::string& otherwise) {
    if (given.is_object() && given.contains("name") && given["name"].is_string())
        return given["name"].get<std::string>();
    return otherwise;
}

// The two tables are kept by reference and must outlive the packer.
ObjectPacker::ObjectPacker(std::string source, const TemplateTable& own, const TemplateTable& shared)
    : source_(std::move(source)), own_(own), shared_(shared) {}

// templateRoot_ must be set before add runs, which reads it to decide whether the top node's path
// is "~". Parent and root start at -1: no node above, and no object started from a template.
void ObjectPacker::addTop(const Json& given, const std::string& place, bool templateRoot) {
    templateRoot_ = templateRoot;
    add(given, -1, -1, place, std::string());
}

// Call it once, after the last addTop. Fields wait until here because a class may require
// siblings, which can be checked only when the node's component list is complete. merged_ is
// cleared after the loop, as pending entries may point into it.
PackedObject ObjectPacker::finish() {
    for (const Pending& p : pending_) readFields(p);
    pending_.clear();
    merged_.clear();
    return std::move(packed_);
}

// `path` is the path of the object above (empty for a top one); the object's own is known once its
// name is read.
void ObjectPacker::add(const Json& given, std::int32_t parent, std::int32_t root, const std::string& place,
                       const std::string& path) {
    if (!given.is_object()) failIn(place, "expected an object description, got " + shown(given));
    // Templates may hold copies of templates; a bound stops a template that holds itself.
    if (++depth_ > kMaxObjectDepth)
        throw NestTooDeepError(source_ + ": " + place + ": objects nest deeper than " +
                               std::to_string(kMaxObjectDepth) + " levels");
    // An object may start from a template and override parts of it.
    const bool based = given.contains("base");
    // The merged copy lives in a deque, whose elements stay in place when more are appended, so
    // `desc` remains valid while the children below merge their own bases.
    const Json& desc = based ? baseOf(given, place) : given;
    // Tested before value() is called, which would raise Json's own exception, without the place,
    // for a name that is not a text.
    if (desc.contains("name") && !desc["name"].is_string())
        failIn(place, "name: expected a text, got " + shown(desc["name"]));
    std::string name = desc.value("name", std::string("Object"));
    // '/' separates the parts of a path and "~" stands for a root, so an object with such a name
    // could not be told apart in a reference.
    if (name.empty() || name.find('/') != std::string::npos || name == "~")
        failIn(place, "object name '" + name + "' is empty or holds '/'");
    if (desc.contains("active") && !desc["active"].is_boolean())
        failIn(place, "active: expected true or false, got " + shown(desc["active"]));
    // An index is kept rather than the reference below, because adding children grows the vector
    // and may move its nodes. Appending before descending also gives each parent a lower index
    // than its children, which PackedBuild::create relies on.
    const auto index = packed_.nodes.size();
    const std::string at = parent < 0 && templateRoot_ ? std::string("~") : path + "/" + name;
    PackedNode& node = packed_.nodes.emplace_back();
    node.parent = parent;
    node.name = std::move(name);
    paths_.push_back(at);
    // Inside an object started from a template, "~" is that object, as in a spawned copy.
    if (based) root = static_cast<std::int32_t>(index);
    // A misspelt key such as "postion" is refused here instead of being silently ignored.
    for (const auto& [key, value] : desc.items())
        if (!objectKeys().count(key)) failIn(at, "unknown key '" + key + "'");
    // The placement readers name just the key that is wrong; the source and the object's path are
    // added here.
    try {
        readPlacement(packed_.nodes[index], desc);
    } catch (const ContentError& e) {
        failIn(at, e.what());
    }
    if (desc.contains("components")) readComponents(index, root, desc["components"]);
    if (desc.contains("children")) {
        if (!desc["children"].is_array()) failIn(at, "children: expected a list");
        const Json& children = desc["children"];
        // The child's label uses its given name, or its index when it has none: "~/Gun" or
        // "~/children[1]". Its real path is built from `at` once the name is read.
        for (std::size_t i = 0; i < children.size(); ++i)
            add(children[i], static_cast<std::int32_t>(index), root,
                at + "/" + givenName(children[i], "children[" + std::to_string(i) + "]"), at);
    }
    // Leaving the object gives its level back, so siblings do not add to the depth, just ancestors
    // do.
    --depth_;
}

// A template in own_ hides one of the same name in shared_. The result is a reference into
// merged_, valid until finish clears it.
const Json& ObjectPacker::baseOf(const Json& given, const std::string& place) {
    if (!given["base"].is_string()) failIn(place, "base: expected a template name, got " + shown(given["base"]));
    const std::string& name = given["base"].get_ref<const std::string&>();
    const TemplateDesc* base = nullptr;
    if (auto it = own_.find(name); it != own_.end())
        base = it->second.get();
    else if (auto found = shared_.find(name); found != shared_.end())
        base = found->second.get();
    if (!base) failIn(place, "base: no template named '" + name + "'");
    Json& merged = merged_.emplace_back(base->object);
    Json overrides = given;
    overrides.erase("base");
    // A merge patch works key by key through nested objects, replaces lists whole and removes a
    // key given as null. Over {"Body": {"mass": 1, "drag": 2}}, {"Body": {"mass": 5}} keeps drag
    // at 2, but a "children" list replaces all of the template's children.
    merged.merge_patch(overrides);
    return merged;
}

// The has-flags tell a value given in content from a default, so that the build sets just what was
// given. The type of "active" has been checked by add.
void ObjectPacker::readPlacement(PackedNode& node, const Json& desc) {
    if (desc.contains("tag") && !desc["tag"].is_string())
        throw ContentError("tag: expected a text, got " + shown(desc["tag"]));
    if (desc.contains("tag")) {
        node.hasTag = true;
        node.tag = desc["tag"].get<std::string>();
    }
    if (desc.contains("position")) {
        node.hasPosition = true;
        node.position = readVec3(desc["position"], "position");
    }
    if (desc.contains("rotation")) {
        node.hasRotation = true;
        node.rotation = readRotation(desc["rotation"]);
    }
    if (desc.contains("scale")) {
        node.hasScale = true;
        node.scale = readVec3(desc["scale"], "scale");
        // readVec3 left z at 0, which would flatten the object; [2, 3] becomes (2, 3, 1).
        if (desc["scale"].size() == 2) node.scale.z = 1.0f;
    }
    if (desc.contains("active")) {
        node.hasActive = true;
        node.active = desc["active"].get<bool>();
    }
}

void ObjectPacker::readComponents(std::size_t node, std::int32_t root, const Json& table) {
    const std::string& at = paths_[node];
    if (!table.is_object()) failIn(at, "components: expected {\"Class\": {fields}}");
    for (const auto& [key, fields] : table.items()) {
        // Keys of a JSON object are unique, so a suffix after '#' lets one object hold several
        // components of a class: "Collider#2" gives "Collider". Without '#', the whole key is the
        // class.
        const std::string cls = key.substr(0, key.find('#'));
        const ClassInfo* info = ClassRegistry::instance().find(cls);
        if (!info) failIn(at, "unknown class '" + cls + "'");
        if (!fields.is_object()) failIn(at, cls + ": expected an object of fields");
        auto& components = packed_.nodes[node].components;
        // The size before the push is the index of the component pushed next. Indices are stored
        // because both vectors may still grow.
        pending_.push_back({node, components.size(), &fields});
        components.push_back(PackedComponent{info, root, {}});
        ++packed_.componentCount;
    }
}

void ObjectPacker::readFields(const Pending& p) {
    PackedComponent& c = packed_.nodes[p.node].components[p.component];
    const ClassInfo& info = *c.info;
    const std::string& at = paths_[p.node];
    for (const auto& [key, value] : p.fields->items()) {
        const FieldInfo* f = info.field(key);
        if (!f) failIn(at, info.name + "." + key + ": no such field");
        if (!f->configured) failIn(at, info.name + "." + key + ": is set at run time, not by content");
        try {
            // Decoding needs no engine or live object; references in the value are still paths.
            c.fields.push_back({f, f->pack(value)});
        } catch (const ContentError& e) {
            failIn(at, info.name + "." + key + ": " + e.what());
        } catch (const Json::exception& e) {
            // Json's own exceptions become ContentError, so callers see one type with the place in
            // it.
            failIn(at, info.name + "." + key + ": " + e.what());
        }
    }
    checkRules(p.node, c);
}

// The rules a class relies on hold for the component as loaded, defaults included: they are
// checked on a component of the class that no engine holds, with every reference left unset.
void ObjectPacker::checkRules(std::size_t node, const PackedComponent& c) {
    const ClassInfo& info = *c.info;
    const std::string& at = paths_[node];
    if (!info.rules.empty()) {
        const std::unique_ptr<Component> draft = info.create();
        // Fields that content leaves out keep the values the new draft was created with, so the
        // rules judge the defaults as well.
        for (const PackedField& f : c.fields) f.info->applyDraft(*draft, *f.value);
        if (const std::string broken = info.brokenRule(*draft); !broken.empty()) failIn(at, info.name + "." + broken);
    }
    for (const std::string& sibling : info.requiredSiblings) {
        bool found = false;
        // Siblings are compared by exact class name, and the list includes the component being
        // checked.
        for (const PackedComponent& other : packed_.nodes[node].components)
            found = found || other.info->name == sibling;
        if (!found) failIn(at, info.name + ": needs a " + sibling + " on the same object");
    }
}

void ObjectPacker::failIn(const std::string& place, const std::string& msg) const {
    throw ContentError(source_ + ": " + place + ": " + msg);
}

}  // namespace platform
