/*
 * Reads scenes, templates and records from JSON and turns them into engine objects. load() or
 * fromText() gathers the sources and merges each template with its bases; prepareScene() parses
 * one scene without touching the engine; buildScene() and instantiate() then hand descriptions to
 * a Builder. The Builder works in passes: it creates all objects with their tops inactive, loads
 * the component fields once every object exists, and only then activates the tops. A content error
 * during the first two passes removes what was built, so no half-built tree goes live.
 */
#include "platform/Content.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "platform/Describe.hpp"
#include "platform/Engine.hpp"
#include "platform/Errors.hpp"
#include "platform/FileStore.hpp"
#include "platform/PhysicsWorld.hpp"
#include "platform/Record.hpp"
#include "platform/TemplateCheck.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Deeper text is refused while it is read: copying, printing or building it would recurse as deep.
struct TooDeep {};

}  // namespace

Json parseJson(const std::string& text, const std::string& file) {
    // The depth given is the number of containers already open, so the outermost one arrives with
    // 0 and exactly kMaxJsonDepth levels are let through. TooDeep is not a Json::exception, which
    // keeps this case apart from syntax errors below.
    const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth)
            throw TooDeep{};
        return true;
    };
    try {
        return Json::parse(text, limitDepth, true, /*ignore_comments=*/true);
    } catch (const TooDeep&) {
        throw ContentError(file + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    } catch (const Json::exception& e) {
        // A number too large for any type (1e400) is not a parse error to the reader, but it is to
        // us. The reader repeats the token it stopped at, which may be the whole file.
        std::string what = e.what();
        if (what.size() > 240) what = what.substr(0, 240) + "...";
        throw ContentError(file + ": " + what);
    }
}

std::string readContentFile(const std::string& path) {
    std::string whyNot;
    const auto bytes = readWholeFile(path, kMaxContentBytes, &whyNot);
    if (!bytes) throw ContentError(path + ": cannot be read (" + whyNot + ")");
    return std::string(bytes->begin(), bytes->end());
}

namespace {

std::string readFile(const fs::path& p) { return readContentFile(p.string()); }

using TemplateTable = std::map<std::string, std::shared_ptr<const TemplateDesc>>;

const std::set<std::string>& objectKeys() {
    static const std::set<std::string> keys{"name",  "tag",        "active",   "position", "rotation",
                                            "scale", "components", "children", "base"};
    return keys;
}

// A number of the placement: finite, and within the range of the float it becomes.
float placementNumber(const Json& e, const std::string& what, const Json& whole) {
    if (!e.is_number()) throw ContentError(what + ": expected numbers, got " + shown(whole));
    const double v = e.get<double>();
    if (!(std::fabs(v) <= kLargestPlacement))
        throw ContentError(what + ": " + shown(e) + " lies beyond " + shown(Json(kLargestPlacement)));
    return static_cast<float>(v);
}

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
        // The list is x, y, z, w but the constructor takes w first. [0, 0, 0, 2] has length 2 and
        // is normalised to no rotation at all; a list of four zeros has no direction and is
        // refused.
        const Quat q(c[3], c[0], c[1], c[2]);
        if (!(glm::length(q) > 0.0f)) throw ContentError("rotation: " + shown(j) + " is no rotation");
        return glm::normalize(q);
    }
    throw ContentError("rotation: expected degrees about the depth axis or [x, y, z, w], got " + shown(j));
}

// The name an object description gives, for messages about it before it exists.
std::string givenName(const Json& given, const std::string& otherwise) {
    if (given.is_object() && given.contains("name") && given["name"].is_string()) return given["name"].get<std::string>();
    return otherwise;
}

// Builds objects from descriptions; it is also the context that resolves their references.
class Builder : public LoadContext {
public:
    // Both tables are held by reference and must outlive the builder. Calls go in this order:
    // build() for each top object, applyFields(), activateTops(); rollBack() takes the place of
    // the last when an earlier one throws a content error.
    Builder(Engine& e, std::string file, const TemplateTable& own, const TemplateTable& shared)
        : engine_(e), file_(std::move(file)), own_(own), shared_(shared) {}

    /// Builds one description; `place` names it in messages until it exists ("/Walls/objects[2]").
    Object& build(const Json& given, ObjectRef parent, bool isTop, const std::string& place) {
        if (!given.is_object()) failIn(place, "expected an object description, got " + shown(given));
        // Templates may hold copies of templates; a bound stops a template that holds itself.
        if (++depth_ > kMaxObjectDepth) failIn(place, "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        // An object may start from a template and override parts of it.
        if (given.contains("base")) {
            Json& based = merged_.emplace_back();
            if (!given["base"].is_string()) failIn(place, "base: expected a template name, got " + shown(given["base"]));
            try {
                based = findTemplate(given["base"].get<std::string>()).desc().object;
            } catch (const ContentError& e) {
                failIn(place, std::string("base: ") + e.what());
            }
            Json overrides = given;
            overrides.erase("base");
            // A merge patch joins objects key by key, replaces lists whole and removes a key set
            // to null. If the base has two children and the override lists one, the result has
            // only that one; an override of one component's field keeps the component's other
            // fields.
            based.merge_patch(overrides);
        }
        // Pending fields point into the description, so a merged one lives as long as the builder.
        const Json& desc = given.contains("base") ? merged_.back() : given;
        if (desc.contains("name") && !desc["name"].is_string())
            failIn(place, "name: expected a text, got " + shown(desc["name"]));
        std::string name = desc.value("name", std::string("Object"));
        // A name is one step in a reference path, so it cannot be empty, hold the separator or be
        // the sign for a template's root.
        if (name.empty() || name.find('/') != std::string::npos || name == "~")
            failIn(place, "object name '" + name + "' is empty or holds '/'");
        if (desc.contains("active") && !desc["active"].is_boolean())
            failIn(place, "active: expected true or false, got " + shown(desc["active"]));
        Object& o = create(name, parent);
        // Noted at once, so an error anywhere further down can still roll this object back.
        built_.push_back(o.id());
        // Inside an object started from a template, "~" is that object, as in a spawned copy.
        const ObjectRef outerRoot = baseRoot_;
        if (given.contains("base")) baseRoot_ = o.ref();
        // The wanted state is kept for activateTops(), because the object itself is switched off
        // below.
        if (isTop) tops_.push_back({o.id(), desc.value("active", true)});
        for (const auto& [key, value] : desc.items())
            if (!objectKeys().count(key)) failAt(o, "unknown key '" + key + "'");
        try {
            readPlacement(o, desc);
        } catch (const ContentError& e) {
            failAt(o, e.what());
        }
        if (isTop) o.setActive(false);  // nothing goes live until every field is set
        else if (desc.contains("active")) o.setActive(desc["active"].get<bool>());
        // The top object is inactive by now, so the new components do not go live with their
        // default values.
        if (desc.contains("components")) addComponents(o, desc["components"]);
        if (desc.contains("children")) {
            if (!desc["children"].is_array()) failAt(o, "children: expected a list");
            const Json& children = desc["children"];
            for (std::size_t i = 0; i < children.size(); ++i)
                build(children[i], o.ref(), false, o.path() + "/" + givenName(children[i], "children[" + std::to_string(i) + "]"));
        }
        // Restored so that the next sibling does not take this object as its "~".
        baseRoot_ = outerRoot;
        --depth_;
        return o;
    }

    // The second pass. It runs after every object has been created, so a field may refer to an
    // object that stands later in the file.
    void applyFields() {
        for (const Pending& p : pending_) {
            Component* c = engine_.resolveComponent(p.component);
            Object& o = c->object();
            const ClassInfo& info = c->classInfo();
            // The nearest object started from a template wins over the root of the spawned copy.
            // In a copy of A with a child based on B, "~" in the child's fields is the child and
            // elsewhere it is A's copy. In a scene object without a base around it both are unset,
            // and object() refuses "~".
            templateRoot_ = p.root.id().isSet() ? p.root : copyRoot_;
            for (const auto& [key, value] : p.fields->items()) {
                const FieldInfo* f = info.field(key);
                if (!f) failAt(o, info.name + "." + key + ": no such field");
                if (!f->configured) failAt(o, info.name + "." + key + ": is set at run time, not by content");
                try {
                    f->load(*c, value, *this);
                } catch (const ContentError& e) {
                    failAt(o, info.name + "." + key + ": " + e.what());
                } catch (const Json::exception& e) {
                    failAt(o, info.name + "." + key + ": " + e.what());
                }
            }
            checkRules(o, *c);
        }
    }

    void activateTops() {
        for (const auto& [id, active] : tops_)
            if (Object* o = engine_.resolveObject(id)) o->setActive(active);
    }

    void rollBack() { engine_.removeNow(built_); }

    void setTemplateRoot(ObjectRef root) { copyRoot_ = root; }
    // With own roots, "/Name" is looked up only among the tops of this builder, so an object of
    // the same name already in the engine is not picked by mistake. Without them the whole engine
    // is searched.
    void setSceneRoots(bool ownRoots) { ownRoots_ = ownRoots; }

    // Resolves the two kinds of reference: "~/Arm/Hand" starts at templateRoot_ and walks
    // "Arm/Hand" below it, "/Hero/Gun" starts at a top object. Either fails with a ContentError
    // when it leads nowhere, so a loaded reference had a target at that time.
    Object& object(const std::string& path) override {
        Object* found = nullptr;
        if (path == "~" || path.rfind("~/", 0) == 0) {
            Object* root = templateRoot_.tryGet();
            if (!root) throw ContentError("'" + path + "': '~' is only meaningful inside a template");
            found = path == "~" ? root : findUnder(*root, path.substr(2));
        } else if (!path.empty() && path[0] == '/') {
            found = ownRoots_ ? findInTops(path.substr(1)) : engine_.findByPath(path);
        } else {
            throw ContentError("reference '" + path + "' must start with '/' or '~'");
        }
        if (!found) throw ContentError("reference '" + path + "' names no object");
        return *found;
    }

    // A scene's own template hides a shared one of the same name.
    Template findTemplate(const std::string& name) override {
        if (auto it = own_.find(name); it != own_.end()) return Template(it->second);
        if (auto it = shared_.find(name); it != shared_.end()) return Template(it->second);
        throw ContentError("no template named '" + name + "'");
    }

private:
    struct Pending {
        SlotId component;
        const Json* fields;
        ObjectRef root;  // the nearest object started from a template, if any
    };

    static void readPlacement(Object& o, const Json& desc) {
        if (desc.contains("tag") && !desc["tag"].is_string()) throw ContentError("tag: expected a text, got " + shown(desc["tag"]));
        if (desc.contains("tag")) o.tag = desc["tag"].get<std::string>();
        if (desc.contains("position")) o.setLocalPosition(readVec3(desc["position"], "position"));
        if (desc.contains("rotation")) o.setLocalRotation(readRotation(desc["rotation"]));
        if (desc.contains("scale")) {
            Vec3 s = readVec3(desc["scale"], "scale");
            // readVec3() leaves z at 0, which would flatten the object: [2, 3] has to become (2,
            // 3, 1).
            if (desc["scale"].size() == 2) s.z = 1.0f;
            o.setLocalScale(s);
        }
        if (desc.contains("active") && !desc["active"].is_boolean()) throw ContentError("active: expected true or false");
    }

    void addComponents(Object& o, const Json& table) {
        if (!table.is_object()) failAt(o, "components: expected {\"Class\": {fields}}");
        for (const auto& [key, fields] : table.items()) {
            // Text from '#' on only keeps the JSON keys apart, so "Collider" and "Collider#2" are
            // two components of one class. Without a '#', find() gives npos and the whole key is
            // the class.
            const std::string cls = key.substr(0, key.find('#'));
            const ClassInfo* info = ClassRegistry::instance().find(cls);
            if (!info) failAt(o, "unknown class '" + cls + "'");
            if (!fields.is_object()) failAt(o, cls + ": expected an object of fields");
            Component& c = engine_.addComponent(o, *info);
            // Fields wait for applyFields(), since the objects they refer to may not exist yet;
            // the enclosing template root is noted now because baseRoot_ changes as the build goes
            // on.
            pending_.push_back({c.id(), &fields, baseRoot_});
        }
    }

    // The rules a class relies on hold for the component as loaded, defaults included.
    void checkRules(const Object& o, const Component& c) {
        const ClassInfo& info = c.classInfo();
        if (const std::string broken = info.brokenRule(c); !broken.empty()) failAt(o, info.name + "." + broken);
        // All components were added before the first field was loaded, so their order in the
        // description does not matter here.
        for (const std::string& sibling : info.requiredSiblings) {
            bool found = false;
            for (const auto& other : o.components()) found = found || other->classInfo().name == sibling;
            if (!found) failAt(o, info.name + ": needs a " + sibling + " on the same object");
        }
    }

    // Follows the path one name at a time, taking the first child of that name without trying
    // another of the same name. For "Arm/Hand" the parts are 0 to 3 and 4 to 8, then start is 9
    // and the loop ends. With a trailing slash, start equals the length, and the empty last part
    // matches no name that content can give.
    static Object* findUnder(Object& root, const std::string& rest) {
        Object* at = &root;
        std::size_t start = 0;
        while (at && start <= rest.size()) {
            std::size_t end = rest.find('/', start);
            if (end == std::string::npos) end = rest.size();
            const std::string part = rest.substr(start, end - start);
            Object* next = nullptr;
            for (SlotId c : at->childIds())
                if (Object* co = detail::resolveObject(c); co && co->name == part) {
                    next = co;
                    break;
                }
            at = next;
            start = end + 1;
        }
        return at;
    }

    Object* findInTops(const std::string& rest) {
        const std::string first = rest.substr(0, rest.find('/'));
        for (const auto& [id, active] : tops_) {
            Object* o = engine_.resolveObject(id);
            if (!o || o->name != first) continue;
            // Equal lengths mean there was no '/', so the top itself is meant. For "Hero/Gun" the
            // remainder starts at 5, after the name and the slash. The first top of that name
            // settles the result, even when nothing is found under it.
            if (first.size() == rest.size()) return o;
            return findUnder(*o, rest.substr(first.size() + 1));
        }
        return nullptr;
    }

    Object& create(const std::string& name, ObjectRef parent) {
        try {
            return engine_.createObject(name, parent);
        } catch (const ObjectLimitError& e) {
            const Object* p = parent.tryGet();
            throw ObjectLimitError(file_ + ": " + (p ? p->path() : std::string()) + "/" + name + ": " + e.what());
        }
    }

    [[noreturn]] void failIn(const std::string& place, const std::string& msg) {
        throw ContentError(file_ + ": " + place + ": " + msg);
    }
    [[noreturn]] void failAt(const Object& o, const std::string& msg) {
        throw ContentError(file_ + ": " + o.path() + ": " + msg);
    }

    Engine& engine_;
    std::string file_;
    const TemplateTable& own_;
    const TemplateTable& shared_;
    std::vector<SlotId> built_;
    std::vector<std::pair<SlotId, bool>> tops_;
    std::vector<Pending> pending_;
    // A deque, because adding to it does not move the descriptions already in it, and
    // Pending::fields points into them.
    std::deque<Json> merged_;
    // What "~" means for the component being loaded; set anew for each one in applyFields().
    ObjectRef templateRoot_;
    ObjectRef copyRoot_;
    ObjectRef baseRoot_;
    bool ownRoots_ = false;
    int depth_ = 0;
};

// Resolves each template's `base` chain once, however many templates start from the same base.
class TemplateMerger {
public:
    using FileOf = std::function<std::string(const std::string&)>;
    TemplateMerger(const Json& table, const TemplateTable* shared, FileOf fileOf)
        : table_(table), shared_(shared), fileOf_(std::move(fileOf)) {}

    // Returns the finished description of a template, working it out at the first request. If A
    // starts from B and B from C, merged(A) calls merged(B) at depth 1 and that calls merged(C) at
    // depth 2; B is then laid over C and A over the result. The reference stays valid as more are
    // added, since a std::map does not move its elements.
    const Json& merged(const std::string& name, const std::string& askedBy, int depth) {
        if (auto it = done_.find(name); it != done_.end()) return it->second;
        // This table is searched before the shared one, so a scene template cannot start from a
        // shared template of its own name: it finds itself and is refused below as its own base.
        if (!table_.contains(name)) {
            if (shared_ && shared_->count(name)) return shared_->at(name)->object;
            throw ContentError(fileOf_(askedBy) + ": template '" + askedBy + "': base: no template named '" + name + "'");
        }
        const std::string where = fileOf_(name) + ": template '" + name + "'";
        // A name already in the set is further up the current chain, as in A from B from A.
        if (!inProgress_.insert(name).second) throw ContentError(where + " is its own base");
        if (depth > kMaxBaseChain)
            throw ContentError(where + ": the chain of bases is longer than " + std::to_string(kMaxBaseChain));
        Json desc = table_[name];
        if (!desc.is_object()) throw ContentError(where + ": expected an object, got " + shown(desc));
        // A copy is named after its own template unless the template names it.
        const bool named = desc.contains("name");
        if (desc.contains("base")) {
            if (!desc["base"].is_string()) throw ContentError(where + ": base: expected a template name, got " + shown(desc["base"]));
            Json result = merged(desc["base"].get<std::string>(), name, depth + 1);
            desc.erase("base");
            result.merge_patch(desc);
            desc = std::move(result);
        }
        if (!named) desc["name"] = name;
        inProgress_.erase(name);
        return done_.emplace(name, std::move(desc)).first->second;
    }

private:
    const Json& table_;
    const TemplateTable* shared_;
    FileOf fileOf_;
    std::map<std::string, Json> done_;
    std::set<std::string> inProgress_;
};

}  // namespace

void Content::addTemplates(TemplateTable& into, const Json& table, const std::string& file, const TemplateTable* shared,
                           const std::map<std::string, std::string>& fileOf) {
    if (!table.is_object()) throw ContentError(file + ": templates: expected {name: object}, got " + shown(table));
    const auto fileOfTemplate = [&](const std::string& name) {
        auto it = fileOf.find(name);
        return it == fileOf.end() ? file : it->second;
    };
    TemplateMerger merger(table, shared, fileOfTemplate);
    for (const auto& [name, desc] : table.items()) {
        auto t = std::make_shared<TemplateDesc>();
        t->name = name;
        t->file = fileOfTemplate(name);
        t->object = merger.merged(name, name, 0);
        checkTemplateShape(*t);
        into[name] = std::move(t);
    }
}

// Scenes are only listed here; their files are read by prepareScene(), so a missing or broken
// scene file shows up only then. Templates and records are read and checked in full.
std::shared_ptr<Content> Content::load(const std::string& folder) {
    auto c = std::make_shared<Content>();
    c->folder_ = folder;
    const fs::path build = fs::path(folder) / "build.json";
    const Json list = parseJson(readFile(build), build.string());
    if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array())
        throw ContentError(build.string() + ": expected {\"scenes\": [file...]}");
    const Json& scenes = list["scenes"];
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (!scenes[i].is_string())
            throw ContentError(build.string() + ": scenes[" + std::to_string(i) + "]: expected a file name, got " + shown(scenes[i]));
        c->scenes_.push_back({scenes[i].get<std::string>(), {}});
    }
    const fs::path dir = fs::path(folder) / "templates";
    if (fs::is_directory(dir)) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".json") files.push_back(e.path());
        // Directory order is unspecified; sorting makes the file named in an error the same
        // everywhere.
        std::sort(files.begin(), files.end());
        // Tables of all files are pooled before merging, so a template may start from one in
        // another file. A name found in two files is refused, as one would silently replace the
        // other.
        Json all = Json::object();
        std::map<std::string, std::string> fileOf;
        for (const auto& f : files) {
            const Json table = parseJson(readFile(f), f.string());
            if (!table.is_object()) throw ContentError(f.string() + ": expected {name: object}, got " + shown(table));
            for (const auto& [k, v] : table.items()) {
                if (fileOf.count(k)) throw ContentError(f.string() + ": template '" + k + "' is also in " + fileOf[k]);
                fileOf[k] = f.string();
                all[k] = v;
            }
        }
        addTemplates(c->templates_, all, dir.string(), nullptr, fileOf);
    }
    for (const RecordKind& kind : recordKinds()) {
        const fs::path records = fs::path(folder) / kind.folder;
        if (!fs::is_directory(records)) continue;
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(records))
            if (e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const auto& f : files)
            c->addRecord(kind.folder + "/" + f.filename().string(), parseJson(readFile(f), f.string()), f.string());
    }
    return c;
}

std::shared_ptr<Content> Content::fromText(std::vector<std::string> sceneTexts, const std::string& templatesText,
                                           const std::string& recordsText) {
    auto c = std::make_shared<Content>();
    c->folder_ = "(text)";
    for (std::size_t i = 0; i < sceneTexts.size(); ++i)
        c->scenes_.push_back({"scene " + std::to_string(i), std::move(sceneTexts[i])});
    addTemplates(c->templates_, parseJson(templatesText, "templates"), "templates", nullptr, {});
    const Json records = parseJson(recordsText, "records");
    if (!records.is_object()) throw ContentError("records: expected {path: record}");
    for (const auto& [path, fields] : records.items()) c->addRecord(path, fields, path);
    return c;
}

// The part before the first '/' picks the kind of record: "items/sword.json" would belong to a
// kind whose folder is "items". A path without '/' gives a folder as long as the path and is
// refused. The record is stored only after its kind's check has passed.
void Content::addRecord(const std::string& path, Json fields, const std::string& file) {
    const std::string folder = path.substr(0, path.find('/'));
    const auto& kinds = recordKinds();
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const RecordKind& k) { return k.folder == folder; });
    if (kind == kinds.end() || folder.size() == path.size()) throw ContentError(file + ": no kind of record lives in '" + folder + "'");
    auto desc = std::make_shared<RecordDesc>(RecordDesc{path, std::move(fields)});
    try {
        kind->check(*desc);
    } catch (const ContentError& e) {
        throw ContentError(file + ": " + e.what());
    } catch (const Json::exception& e) {
        throw ContentError(file + ": " + e.what());
    }
    records_[path] = std::move(desc);
}

const RecordDesc* Content::findRecord(const std::string& path) const {
    auto it = records_.find(path);
    return it == records_.end() ? nullptr : it->second.get();
}

// Knows the shared templates only. An unknown name gives an unset Template, whose desc() throws,
// unlike the Builder's lookup, which throws at once.
Template Content::findTemplate(const std::string& name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? Template() : Template(it->second);
}

// Reads, parses and merges without the engine, so faults in the scene's text or templates come out
// before buildScene() creates anything.
std::shared_ptr<PreparedScene> Content::prepareScene(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= sceneCount())
        throw ContentError("no scene has build index " + std::to_string(buildIndex));
    const SceneSource& src = scenes_[static_cast<std::size_t>(buildIndex)];
    auto p = std::make_shared<PreparedScene>();
    p->file = src.file;
    // An empty text stands for a scene kept in a file, which is read afresh at each call.
    const std::string text = src.text.empty() ? readFile(fs::path(folder_) / src.file) : src.text;
    p->root = parseJson(text, src.file);
    if (!p->root.is_object()) throw ContentError(src.file + ": a scene is an object with \"objects\"");
    for (const auto& [key, v] : p->root.items())
        if (key != "objects" && key != "templates" && key != "settings")
            throw ContentError(src.file + ": unknown key '" + key + "'");
    if (p->root.contains("templates")) addTemplates(p->templates, p->root["templates"], src.file, &templates_, {});
    if (p->root.contains("objects") && !p->root["objects"].is_array())
        throw ContentError(src.file + ": objects: expected a list");
    return p;
}

namespace {

// Changes only the values whose keys are given; the others keep what the caller put in.
void readSceneSettings(const PreparedScene& scene, Vec2& gravity, float& fixedStep, std::optional<float>& timeScale) {
    const Json& s = scene.root["settings"];
    const std::string where = scene.file + ": settings";
    if (!s.is_object()) throw ContentError(where + ": expected an object, got " + shown(s));
    for (const auto& [key, v] : s.items())
        if (key != "gravity" && key != "fixedDeltaTime" && key != "timeScale") throw ContentError(where + ": unknown key '" + key + "'");
    try {
        if (s.contains("gravity")) {
            const Vec3 g = readVec3(s["gravity"], "gravity");
            gravity = Vec2(g.x, g.y);
        }
        if (s.contains("fixedDeltaTime")) fixedStep = placementNumber(s["fixedDeltaTime"], "fixedDeltaTime", s["fixedDeltaTime"]);
        if (s.contains("timeScale")) timeScale = placementNumber(s["timeScale"], "timeScale", s["timeScale"]);
    } catch (const ContentError& e) {
        // The message already begins with the key, so the two join into, for example,
        // "settings.gravity: expected numbers".
        throw ContentError(where + "." + e.what());
    }
    if (!(fixedStep >= 0.001f && fixedStep <= 1.0f))
        throw ContentError(where + ".fixedDeltaTime: must lie from 0.001 to 1, got " + shown(s["fixedDeltaTime"]));
    if (timeScale && !(*timeScale >= 0.0f && *timeScale <= Engine::maxTimeScale))
        throw ContentError(where + ".timeScale: must lie from 0 to 100, got " + shown(s["timeScale"]));
}

}  // namespace

// The scene's content is read first, while the new objects are inactive. On a content error they
// are removed, beforeActivate() is not called, and gravity, step, time scale and sceneTemplates_
// stay as they were.
void Content::buildScene(Engine& engine, const PreparedScene& scene, const std::function<void()>& beforeActivate) const {
    Builder b(engine, scene.file, scene.templates, templates_);
    b.setSceneRoots(true);
    // Each scene starts from this gravity, not from the last scene's, whereas the fixed step
    // carries over unless the settings change it.
    Vec2 gravity(0.0f, -9.81f);
    float fixedStep = engine.time.fixedDeltaTime;
    // A scene may set the process-wide time scale when it loads; without the key it is kept.
    std::optional<float> timeScale;
    try {
        if (scene.root.contains("settings")) readSceneSettings(scene, gravity, fixedStep, timeScale);
        if (scene.root.contains("objects")) {
            const Json& objects = scene.root["objects"];
            for (std::size_t i = 0; i < objects.size(); ++i)
                b.build(objects[i], ObjectRef{}, true, "/" + givenName(objects[i], "objects[" + std::to_string(i) + "]"));
        }
        b.applyFields();
    } catch (const ContentError&) {
        b.rollBack();
        throw;
    } catch (const Json::exception& e) {
        b.rollBack();
        throw ContentError(scene.file + ": " + e.what());
    }
    beforeActivate();
    // Set before activation, so code that spawns a copy as it comes to life finds the new scene's
    // templates.
    sceneTemplates_ = scene.templates;
    engine.physics().setGravity(gravity);
    engine.time.fixedDeltaTime = fixedStep;
    if (timeScale) engine.time.timeScale = *timeScale;
    b.activateTops();
}

// Runs the same passes for one top object. Builder::setSceneRoots() is not called, so "/"
// references search the whole engine.
Object& Content::instantiate(Engine& engine, const Template& t, const ObjectRef& parent, const Vec3* position,
                             const Quat* rotation) const {
    const TemplateDesc& d = t.desc();
    Builder b(engine, d.file + " (template '" + d.name + "')", sceneTemplates_, templates_);
    try {
        Object& o = b.build(d.object, parent, true, "(copy)");
        // The given place replaces the description's, and is set while the copy is inactive, so
        // its colliders are attached there. A null pointer keeps the described value.
        if (position) o.setPosition(*position);
        if (rotation) o.setRotation(*rotation);
        // Must come before applyFields(), which needs it to resolve "~".
        b.setTemplateRoot(o.ref());
        b.applyFields();
        b.activateTops();
        return o;
    } catch (const ContentError&) {
        b.rollBack();
        throw;
    } catch (const Json::exception& e) {
        b.rollBack();
        throw ContentError(d.file + ": template '" + d.name + "': " + e.what());
    }
}

const TemplateDesc& Template::desc() const {
    if (!desc_) throw MissingReferenceError("The template reference is not set.");
    return *desc_;
}

}  // namespace platform
