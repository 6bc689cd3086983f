#include "platform/Content.hpp"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "platform/Describe.hpp"
#include "platform/Engine.hpp"
#include "platform/Errors.hpp"
#include "platform/PhysicsWorld.hpp"
#include "platform/Record.hpp"
#include "platform/TemplateCheck.hpp"

namespace platform {

namespace fs = std::filesystem;

Json parseJson(const std::string& text, const std::string& file) {
    try {
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        throw ContentError(file + ": " + e.what());
    }
}

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw ContentError(p.string() + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

using TemplateTable = std::map<std::string, std::shared_ptr<const TemplateDesc>>;

const std::set<std::string>& objectKeys() {
    static const std::set<std::string> keys{"name",  "tag",        "active",   "position", "rotation",
                                            "scale", "components", "children", "base"};
    return keys;
}

Vec3 readVec3(const Json& j, const std::string& what) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3)
        throw ContentError(what + ": expected [x, y] or [x, y, z], got " + j.dump());
    for (const auto& e : j)
        if (!e.is_number()) throw ContentError(what + ": expected numbers, got " + j.dump());
    return Vec3(j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f);
}

Quat readRotation(const Json& j) {
    if (j.is_number()) return rotationAboutZ(j.get<float>());
    if (j.is_array() && j.size() == 4 && std::all_of(j.begin(), j.end(), [](const Json& e) { return e.is_number(); }))
        return glm::normalize(Quat(j[3].get<float>(), j[0].get<float>(), j[1].get<float>(), j[2].get<float>()));
    throw ContentError("rotation: expected degrees about the depth axis or [x, y, z, w], got " + j.dump());
}

// Builds objects from descriptions; it is also the context that resolves their references.
class Builder : public LoadContext {
public:
    Builder(Engine& e, std::string file, const TemplateTable& own, const TemplateTable& shared)
        : engine_(e), file_(std::move(file)), own_(own), shared_(shared) {}

    Object& build(const Json& given, ObjectRef parent, bool isTop) {
        if (!given.is_object()) fail(parent, "expected an object description, got " + given.dump());
        // An object may start from a template and override parts of it.
        if (given.contains("base")) {
            Json& based = merged_.emplace_back();
            if (!given["base"].is_string()) fail(parent, "base: expected a template name");
            try {
                based = findTemplate(given["base"].get<std::string>()).desc().object;
            } catch (const ContentError& e) {
                fail(parent, e.what());
            }
            Json overrides = given;
            overrides.erase("base");
            based.merge_patch(overrides);
        }
        // Pending fields point into the description, so a merged one lives as long as the builder.
        const Json& desc = given.contains("base") ? merged_.back() : given;
        std::string name = desc.value("name", std::string("Object"));
        if (name.empty() || name.find('/') != std::string::npos || name == "~")
            fail(parent, "object name '" + name + "' is empty or holds '/'");
        Object& o = create(name, parent);
        built_.push_back(o.id());
        // Inside an object started from a template, "~" is that object, as in a spawned copy.
        const ObjectRef outerRoot = baseRoot_;
        if (given.contains("base")) baseRoot_ = o.ref();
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
        if (desc.contains("components")) addComponents(o, desc["components"]);
        if (desc.contains("children")) {
            if (!desc["children"].is_array()) failAt(o, "children: expected a list");
            for (const Json& c : desc["children"]) build(c, o.ref(), false);
        }
        baseRoot_ = outerRoot;
        return o;
    }

    void applyFields() {
        for (const Pending& p : pending_) {
            Component* c = engine_.resolveComponent(p.component);
            Object& o = c->object();
            const ClassInfo& info = c->classInfo();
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
    void setSceneRoots(bool ownRoots) { ownRoots_ = ownRoots; }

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
        if (desc.contains("tag")) o.tag = desc["tag"].get<std::string>();
        if (desc.contains("position")) o.setLocalPosition(readVec3(desc["position"], "position"));
        if (desc.contains("rotation")) o.setLocalRotation(readRotation(desc["rotation"]));
        if (desc.contains("scale")) {
            Vec3 s = readVec3(desc["scale"], "scale");
            if (desc["scale"].size() == 2) s.z = 1.0f;
            o.setLocalScale(s);
        }
        if (desc.contains("active") && !desc["active"].is_boolean()) throw ContentError("active: expected true or false");
    }

    void addComponents(Object& o, const Json& table) {
        if (!table.is_object()) failAt(o, "components: expected {\"Class\": {fields}}");
        for (const auto& [key, fields] : table.items()) {
            const std::string cls = key.substr(0, key.find('#'));
            const ClassInfo* info = ClassRegistry::instance().find(cls);
            if (!info) failAt(o, "unknown class '" + cls + "'");
            if (!fields.is_object()) failAt(o, cls + ": expected an object of fields");
            Component& c = engine_.addComponent(o, *info);
            pending_.push_back({c.id(), &fields, baseRoot_});
        }
    }

    // The rules a class relies on hold for the component as loaded, defaults included.
    void checkRules(const Object& o, const Component& c) {
        const ClassInfo& info = c.classInfo();
        if (const std::string broken = info.brokenRule(c); !broken.empty()) failAt(o, info.name + "." + broken);
        for (const std::string& sibling : info.requiredSiblings) {
            bool found = false;
            for (const auto& other : o.components()) found = found || other->classInfo().name == sibling;
            if (!found) failAt(o, info.name + ": needs a " + sibling + " on the same object");
        }
    }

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

    [[noreturn]] void fail(ObjectRef parent, const std::string& msg) {
        const Object* p = parent.tryGet();
        throw ContentError(file_ + ": " + (p ? p->path() : std::string("(scene)")) + ": " + msg);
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
    std::deque<Json> merged_;
    ObjectRef templateRoot_;
    ObjectRef copyRoot_;
    ObjectRef baseRoot_;
    bool ownRoots_ = false;
};

Json mergedWithBase(const std::string& name, const Json& table, std::vector<std::string>& chain,
                    const TemplateTable* shared, const std::string& file) {
    if (std::find(chain.begin(), chain.end(), name) != chain.end())
        throw ContentError(file + ": template '" + name + "' is its own base");
    chain.push_back(name);
    Json desc;
    if (table.contains(name))
        desc = table[name];
    else if (shared && shared->count(name))
        desc = shared->at(name)->object;
    else
        throw ContentError(file + ": no template named '" + name + "'");
    if (!desc.is_object()) throw ContentError(file + ": template '" + name + "' is not an object");
    // A copy is named after its own template unless the template names it.
    const bool named = desc.contains("name");
    if (desc.contains("base")) {
        if (!desc["base"].is_string()) throw ContentError(file + ": template '" + name + "': base must be a name");
        Json merged = mergedWithBase(desc["base"].get<std::string>(), table, chain, shared, file);
        desc.erase("base");
        merged.merge_patch(desc);
        desc = std::move(merged);
    }
    if (!named) desc["name"] = name;
    return desc;
}

}  // namespace

void Content::addTemplates(TemplateTable& into, const Json& table, const std::string& file, const TemplateTable* shared) {
    if (!table.is_object()) throw ContentError(file + ": templates: expected {name: object}");
    for (const auto& [name, desc] : table.items()) {
        std::vector<std::string> chain;
        auto t = std::make_shared<TemplateDesc>();
        t->name = name;
        t->file = file;
        t->object = mergedWithBase(name, table, chain, shared, file);
        checkTemplateShape(*t);
        into[name] = std::move(t);
    }
}

std::shared_ptr<Content> Content::load(const std::string& folder) {
    auto c = std::make_shared<Content>();
    c->folder_ = folder;
    const fs::path build = fs::path(folder) / "build.json";
    const Json list = parseJson(readFile(build), build.string());
    if (!list.contains("scenes") || !list["scenes"].is_array())
        throw ContentError(build.string() + ": expected {\"scenes\": [file...]}");
    for (const Json& s : list["scenes"]) c->scenes_.push_back({s.get<std::string>(), {}});
    const fs::path dir = fs::path(folder) / "templates";
    if (fs::is_directory(dir)) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        Json all = Json::object();
        for (const auto& f : files) {
            const Json table = parseJson(readFile(f), f.string());
            if (!table.is_object()) throw ContentError(f.string() + ": expected {name: object}");
            for (const auto& [k, v] : table.items()) all[k] = v;
        }
        addTemplates(c->templates_, all, dir.string(), nullptr);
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
    addTemplates(c->templates_, parseJson(templatesText, "templates"), "templates", nullptr);
    const Json records = parseJson(recordsText, "records");
    if (!records.is_object()) throw ContentError("records: expected {path: record}");
    for (const auto& [path, fields] : records.items()) c->addRecord(path, fields, path);
    return c;
}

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

Template Content::findTemplate(const std::string& name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? Template() : Template(it->second);
}

std::shared_ptr<PreparedScene> Content::prepareScene(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= sceneCount())
        throw ContentError("no scene has build index " + std::to_string(buildIndex));
    const SceneSource& src = scenes_[static_cast<std::size_t>(buildIndex)];
    auto p = std::make_shared<PreparedScene>();
    p->file = src.file;
    const std::string text = src.text.empty() ? readFile(fs::path(folder_) / src.file) : src.text;
    p->root = parseJson(text, src.file);
    if (!p->root.is_object()) throw ContentError(src.file + ": a scene is an object with \"objects\"");
    for (const auto& [key, v] : p->root.items())
        if (key != "objects" && key != "templates" && key != "settings")
            throw ContentError(src.file + ": unknown key '" + key + "'");
    if (p->root.contains("templates")) addTemplates(p->templates, p->root["templates"], src.file, &templates_);
    if (p->root.contains("objects") && !p->root["objects"].is_array())
        throw ContentError(src.file + ": objects: expected a list");
    return p;
}

void Content::buildScene(Engine& engine, const PreparedScene& scene, const std::function<void()>& beforeActivate) const {
    Builder b(engine, scene.file, scene.templates, templates_);
    b.setSceneRoots(true);
    Vec2 gravity(0.0f, -9.81f);
    float fixedStep = engine.time.fixedDeltaTime;
    // A scene may set the process-wide time scale when it loads; without the key it is kept.
    std::optional<float> timeScale;
    try {
        if (scene.root.contains("settings")) {
            const Json& s = scene.root["settings"];
            if (s.contains("gravity")) {
                const Vec3 g = readVec3(s["gravity"], "settings.gravity");
                gravity = Vec2(g.x, g.y);
            }
            if (s.contains("fixedDeltaTime")) fixedStep = s["fixedDeltaTime"].get<float>();
            if (!(fixedStep > 0.0f && fixedStep <= 1.0f)) throw ContentError("settings.fixedDeltaTime must lie in (0, 1]");
            if (s.contains("timeScale")) {
                timeScale = s["timeScale"].get<float>();
                if (!(*timeScale >= 0.0f && *timeScale <= 100.0f))
                    throw ContentError("settings.timeScale must lie in [0, 100]");
            }
        }
        if (scene.root.contains("objects"))
            for (const Json& o : scene.root["objects"]) b.build(o, ObjectRef{}, true);
        b.applyFields();
    } catch (const ContentError&) {
        b.rollBack();
        throw;
    } catch (const Json::exception& e) {
        b.rollBack();
        throw ContentError(scene.file + ": " + e.what());
    }
    beforeActivate();
    sceneTemplates_ = scene.templates;
    engine.physics().setGravity(gravity);
    engine.time.fixedDeltaTime = fixedStep;
    if (timeScale) engine.time.timeScale = *timeScale;
    b.activateTops();
}

Object& Content::instantiate(Engine& engine, const Template& t, const ObjectRef& parent, const Vec3* position,
                             const Quat* rotation) const {
    const TemplateDesc& d = t.desc();
    Builder b(engine, d.file + " (template '" + d.name + "')", sceneTemplates_, templates_);
    try {
        Object& o = b.build(d.object, parent, true);
        if (position) o.setPosition(*position);
        if (rotation) o.setRotation(*rotation);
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
