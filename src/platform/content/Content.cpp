/*
 * Reads game content from a folder or from text, checks it and turns it into live engine objects.
 * Template tables first have their base chains merged and are then packed, so scenes and spawned
 * copies build from the packed form. A scene takes two stages: prepareScene reads and packs it
 * without touching an engine, then buildScene creates the objects, applies their fields and
 * activates them. buildScene also swaps in the scene's own templates, which later lookups try
 * before the shared ones. Content errors are raised as ContentError, and one raised while objects
 * are being built rolls them back.
 */
#include "platform/content/Content.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "platform/content/Describe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Errors.hpp"
#include "platform/files/FileStore.hpp"
#include "platform/content/ObjectPacker.hpp"
#include "platform/content/PackedBuild.hpp"
#include "platform/content/Record.hpp"
#include "platform/content/JsonDepth.hpp"
#include "platform/content/TemplateCheck.hpp"

namespace platform {

namespace fs = std::filesystem;

Json parseJson(const std::string& text, const std::string& file) {
    // Deeper text is refused before it is read: copying, printing or building it would recurse as deep.
    if (const auto at = firstTooDeep(text, kMaxJsonDepth)) {
        const std::string where = jsonPathTo(text, *at);
        throw ContentError(file + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels" +
                           (where.empty() ? "" : " (in " + where + ")"));
    }
    try {
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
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

// Resolves each template's `base` chain once, however many templates start from the same base.
class TemplateMerger {
public:
    using FileOf = std::function<std::string(const std::string&)>;
    TemplateMerger(const Json& table, const TemplateTable* shared, FileOf fileOf)
        : table_(table), shared_(shared), fileOf_(std::move(fileOf)) {}

    // Follows `base` by recursion and keeps each finished result in done_, so a base used by many
    // templates is merged once. The returned reference stays valid while further templates are
    // merged, because std::map does not move its entries. `askedBy` is used for the error text, to
    // name the template whose base is missing.
    const Json& merged(const std::string& name, const std::string& askedBy, int depth) {
        if (auto it = done_.find(name); it != done_.end()) return it->second;
        if (!table_.contains(name)) {
            // A shared template was merged when its own table was added, so it is used as it
            // stands. The table is searched first: a scene template that names itself as base is
            // reported as a cycle, even if a shared one has the same name.
            if (shared_ && shared_->count(name)) return shared_->at(name)->object;
            throw ContentError(fileOf_(askedBy) + ": template '" + askedBy + "': base: no template named '" + name +
                               "'");
        }
        const std::string where = fileOf_(name) + ": template '" + name + "'";
        // Holds the names on the chain now being followed. With a based on b and b based on a, the
        // second visit to a fails to insert and raises instead of recursing forever.
        if (!inProgress_.insert(name).second) throw ContentError(where + " is its own base");
        // Depth is 0 for the template asked for and grows by one per base followed, so depth 64
        // still passes and 65 is refused.
        if (depth > kMaxBaseChain)
            throw ContentError(where + ": the chain of bases is longer than " + std::to_string(kMaxBaseChain));
        Json desc = table_[name];
        if (!desc.is_object()) throw ContentError(where + ": expected an object, got " + shown(desc));
        // A copy is named after its own template unless the template names it.
        const bool named = desc.contains("name");
        if (desc.contains("base")) {
            if (!desc["base"].is_string())
                throw ContentError(where + ": base: expected a template name, got " + shown(desc["base"]));
            // Copies the finished base, so patching it leaves the entry in done_ unchanged for
            // other templates.
            Json result = merged(desc["base"].get<std::string>(), name, depth + 1);
            desc.erase("base");
            // Merge-patch rules apply: objects merge key by key, null removes a key, and arrays
            // are replaced whole. A base {"tag": "a", "position": [0,0,0]} patched with
            // {"position": [1,2,3]} keeps the tag and takes the new position, while a `children`
            // list in the patch drops all of the base's children.
            result.merge_patch(desc);
            desc = std::move(result);
        }
        // `named` had to be read before the merge: a merged base carries a name of its own, which
        // the patch would otherwise let through to this template.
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

// Works in two passes: merge and check every template, then pack them all. `shared` is null when
// the shared table itself is being added. `fileOf` maps a template to the file it came from, and
// names it lacks are reported under `file`.
void Content::addTemplates(TemplateTable& into, const Json& table, const std::string& file, const TemplateTable* shared,
                           const std::map<std::string, std::string>& fileOf) {
    if (!table.is_object()) throw ContentError(file + ": templates: expected {name: object}, got " + shown(table));
    const auto fileOfTemplate = [&](const std::string& name) {
        auto it = fileOf.find(name);
        return it == fileOf.end() ? file : it->second;
    };
    TemplateMerger merger(table, shared, fileOfTemplate);
    std::vector<std::shared_ptr<TemplateDesc>> added;
    for (const auto& [name, desc] : table.items()) {
        auto t = std::make_shared<TemplateDesc>();
        t->name = name;
        t->file = fileOfTemplate(name);
        t->object = merger.merged(name, name, 0);
        checkTemplateShape(*t);
        // `into` sees the template as const while `added` keeps a writable pointer to the same
        // object, so the packing below also shows through `into`.
        into[name] = t;
        added.push_back(std::move(t));
    }
    // Packed once every template of the table is merged, as a template's parts may start from any of them.
    static const TemplateTable none;
    for (const auto& t : added) packTemplate(*t, into, shared ? *shared : none);
}

void Content::packTemplate(TemplateDesc& t, const TemplateTable& own, const TemplateTable& shared) {
    const std::string source = t.file + ": template '" + t.name + "'";
    try {
        ObjectPacker packer(source, own, shared);
        // "~" is the path of the copy's root, from which references inside the template are
        // written.
        packer.addTop(t.object, "~", true);
        t.packed = packer.finish();
    } catch (const NestTooDeepError& e) {
        // A template that holds itself: a scene object started from it names the place in the
        // scene, and a spawn of it raises this.
        t.packed = PackedObject{};
        // The text is kept, not thrown, so loading goes on for the other templates. Clearing the
        // packed object first drops whatever it held before.
        t.packed.failure = e.what();
    } catch (const Json::exception& e) {
        throw ContentError(source + ": " + e.what());
    }
}

// Reads the build list, then the templates, then the records. Scene files are only listed here, so
// a missing or broken one shows up in prepareScene. The templates folder and the record folders
// may be absent.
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
            throw ContentError(build.string() + ": scenes[" + std::to_string(i) + "]: expected a file name, got " +
                               shown(scenes[i]));
        // The position in the list becomes the build index. The text is left empty, which tells
        // prepareScene to read the file.
        c->scenes_.push_back({scenes[i].get<std::string>(), {}});
    }
    const fs::path dir = fs::path(folder) / "templates";
    if (fs::is_directory(dir)) {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".json") files.push_back(e.path());
        // Directory order is unspecified, so sorting makes the load order, and which file a
        // duplicate is blamed on, the same on every machine.
        std::sort(files.begin(), files.end());
        // All files are gathered into one table before merging, so a template can take its base
        // from another file.
        Json all = Json::object();
        std::map<std::string, std::string> fileOf;
        for (const auto& f : files) {
            const Json table = parseJson(readFile(f), f.string());
            if (!table.is_object()) throw ContentError(f.string() + ": expected {name: object}, got " + shown(table));
            for (const auto& [k, v] : table.items()) {
                // Names are shared across the whole folder: without this check the later file
                // would silently replace the earlier template.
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
    // Scenes get the labels "scene 0", "scene 1" and so on, which stand in for file names in error
    // messages.
    for (std::size_t i = 0; i < sceneTexts.size(); ++i)
        c->scenes_.push_back({"scene " + std::to_string(i), std::move(sceneTexts[i])});
    addTemplates(c->templates_, parseJson(templatesText, "templates"), "templates", nullptr, {});
    const Json records = parseJson(recordsText, "records");
    if (!records.is_object()) throw ContentError("records: expected {path: record}");
    for (const auto& [path, fields] : records.items()) c->addRecord(path, fields, path);
    return c;
}

void Content::addRecord(const std::string& path, Json fields, const std::string& file) {
    // For "items/ring.json" the folder is "items". A path without a slash makes find return npos,
    // so substr yields the whole path, and the equal sizes tested below refuse it.
    const std::string folder = path.substr(0, path.find('/'));
    const auto& kinds = recordKinds();
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const RecordKind& k) { return k.folder == folder; });
    if (kind == kinds.end() || folder.size() == path.size())
        throw ContentError(file + ": no kind of record lives in '" + folder + "'");
    auto desc = std::make_shared<RecordDesc>(RecordDesc{path, std::move(fields)});
    try {
        // The check runs before the record is stored, so one that fails never becomes visible to
        // findRecord.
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

Template Content::findSceneTemplate(const std::string& name) const {
    // The running scene's template hides a shared one of the same name. The set searched here is
    // the one buildScene last installed.
    if (auto it = sceneTemplates_.find(name); it != sceneTemplates_.end()) return Template(it->second);
    return findTemplate(name);
}

namespace {

SceneSettings readSceneSettings(const Json& s, const std::string& file) {
    SceneSettings out;
    const std::string where = file + ": settings";
    if (!s.is_object()) throw ContentError(where + ": expected an object, got " + shown(s));
    // Unknown keys are refused, so a misspelt setting raises an error instead of quietly leaving
    // the default in force.
    for (const auto& [key, v] : s.items())
        if (key != "gravity" && key != "fixedDeltaTime" && key != "timeScale")
            throw ContentError(where + ": unknown key '" + key + "'");
    try {
        if (s.contains("gravity")) {
            // Gravity is written as a vector with z like other placements, but z is dropped.
            const Vec3 g = readVec3(s["gravity"], "gravity");
            out.gravity = Vec2(g.x, g.y);
        }
        if (s.contains("fixedDeltaTime"))
            out.fixedDeltaTime = placementNumber(s["fixedDeltaTime"], "fixedDeltaTime", s["fixedDeltaTime"]);
        if (s.contains("timeScale")) out.timeScale = placementNumber(s["timeScale"], "timeScale", s["timeScale"]);
    } catch (const ContentError& e) {
        throw ContentError(where + "." + e.what());
    }
    // Both ends are allowed: 0.001 and 1 pass, 0.0005 does not. The negated form also refuses NaN,
    // for which each comparison is false. An absent key skips the test.
    if (out.fixedDeltaTime && !(*out.fixedDeltaTime >= 0.001f && *out.fixedDeltaTime <= 1.0f))
        throw ContentError(where + ".fixedDeltaTime: must lie from 0.001 to 1, got " + shown(s["fixedDeltaTime"]));
    if (out.timeScale && !(*out.timeScale >= 0.0f && *out.timeScale <= Engine::maxTimeScale))
        throw ContentError(where + ".timeScale: must lie from 0 to 100, got " + shown(s["timeScale"]));
    return out;
}

}  // namespace

// Changes neither the engine nor this Content, so a scene that fails here leaves the running one
// as it was. The file is read afresh on each call.
std::shared_ptr<PreparedScene> Content::prepareScene(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= sceneCount())
        throw ContentError("no scene has build index " + std::to_string(buildIndex));
    const SceneSource& src = scenes_[static_cast<std::size_t>(buildIndex)];
    auto p = std::make_shared<PreparedScene>();
    p->file = src.file;
    const std::string text = src.text.empty() ? readFile(fs::path(folder_) / src.file) : src.text;
    const Json root = parseJson(text, src.file);
    if (!root.is_object()) throw ContentError(src.file + ": a scene is an object with \"objects\"");
    for (const auto& [key, v] : root.items())
        if (key != "objects" && key != "templates" && key != "settings")
            throw ContentError(src.file + ": unknown key '" + key + "'");
    // Passing the shared templates lets the scene's own ones use them as bases and parts.
    if (root.contains("templates")) addTemplates(p->templates, root["templates"], src.file, &templates_, {});
    if (root.contains("objects") && !root["objects"].is_array())
        throw ContentError(src.file + ": objects: expected a list");
    try {
        if (root.contains("settings")) p->settings = readSceneSettings(root["settings"], src.file);
        ObjectPacker packer(src.file, p->templates, templates_);
        if (root.contains("objects")) {
            const Json& objects = root["objects"];
            // Top objects get root paths such as "/Player". The "objects[3]" label is handed over
            // as the fallback for the fourth entry.
            for (std::size_t i = 0; i < objects.size(); ++i)
                packer.addTop(objects[i], "/" + givenName(objects[i], "objects[" + std::to_string(i) + "]"), false);
        }
        p->objects = packer.finish();
    } catch (const Json::exception& e) {
        throw ContentError(src.file + ": " + e.what());
    }
    return p;
}

void Content::buildScene(Engine& engine, const PreparedScene& scene,
                         const std::function<void()>& beforeActivate) const {
    const SceneSettings& settings = scene.settings;
    // Taken before beforeActivate runs: without a scene value, the step in force on entry is the
    // one written back below.
    const float fixedStep = settings.fixedDeltaTime.value_or(engine.time.fixedDeltaTime);
    PackedBuild b(engine, scene.file, nullptr, scene.templates, templates_);
    b.setSceneRoots(true);
    try {
        // All objects are created before any field is applied, so a field can refer to an object
        // that comes later in the file.
        b.create(scene.objects, ObjectRef{});
        b.applyFields();
    } catch (const ContentError&) {
        b.rollBack();
        throw;
    } catch (const Json::exception& e) {
        b.rollBack();
        throw ContentError(scene.file + ": " + e.what());
    }
    beforeActivate();
    // Must precede activateTops, so that objects spawning copies as they go live find the new
    // scene's templates and time settings, not the previous scene's.
    sceneTemplates_ = scene.templates;
    engine.time.fixedDeltaTime = fixedStep;
    if (settings.timeScale) engine.time.timeScale = *settings.timeScale;
    b.activateTops();
}

Object& Content::instantiate(Engine& engine, const Template& t, const ObjectRef& parent, const Vec3* position,
                             const Quat* rotation) const {
    const TemplateDesc& d = t.desc();
    // Raises the nesting error that packTemplate stored, before any object is created.
    if (!d.packed.failure.empty()) throw ContentError(d.packed.failure);
    PackedBuild b(engine, d.file, &d.name, sceneTemplates_, templates_);
    try {
        Object& o = *b.create(d.packed, parent);
        // Placement is set while the copy is still inactive, so it goes live already in its place.
        // A null position or rotation leaves the template's own value.
        if (position) o.setPosition(*position);
        if (rotation) o.setRotation(*rotation);
        // Has to come before applyFields, which needs the root to resolve "~" paths within this
        // copy.
        b.setCopyRoot(o.ref());
        b.applyFields();
        // Activation sits inside the try here, so a ContentError raised by it also rolls the copy
        // back, unlike in buildScene.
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
