#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/content/Template.hpp"

namespace platform {

class Engine;
class Object;
class ObjectRef;
struct RecordDesc;

/// A scene's settings as its file gives them.
struct SceneSettings {
    Vec2 gravity{0.0f, -9.81f};
    std::optional<float> fixedDeltaTime;
    /// A scene may set the process-wide time scale when it loads; without the key it is kept.
    std::optional<float> timeScale;
};

/// A scene file read and checked, its objects packed, ready to be built.
struct PreparedScene {
    std::string file;
    SceneSettings settings;
    PackedObject objects;
    std::map<std::string, std::shared_ptr<const TemplateDesc>> templates;  // the scene's own
};

/// The game's content folder: the build list, the shared templates and the scene files.
///
/// Scene file: {"settings": {...}, "templates": {name: object}, "objects": [object...]}.
/// Object: {"name", "tag", "active", "position": [x,y,z], "rotation": degrees | [x,y,z,w],
///          "scale": [x,y,z], "components": {"Class": {field: value}, "Class#2": {...}},
///          "children": [object...]}; a template may also name a "base" template to override.
/// References are paths: "/Root/Child" from the scene root; inside a template "~" is the copy's
/// root and "~/Child" a part of the copy.
class Content {
public:
    /// Reads the build list and the shared templates; raises ContentError on bad content.
    static std::shared_ptr<Content> load(const std::string& folder);
    /// Content made from text, for tests: a build list of scene texts, shared templates and
    /// records ({"items/ring.json": {fields}}).
    static std::shared_ptr<Content> fromText(std::vector<std::string> sceneTexts,
                                             const std::string& templatesText = "{}",
                                             const std::string& recordsText = "{}");

    const std::string& folder() const { return folder_; }
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    /// The shared template of that name, or an unset one.
    Template findTemplate(const std::string& name) const;
    /// The running scene's own template of that name, else the shared one, or an unset one: what
    /// the scene's objects and its spawned copies can name.
    Template findSceneTemplate(const std::string& name) const;

    /// The data record at a content path such as "items/ring.json", or null.
    const RecordDesc* findRecord(const std::string& path) const;

    /// Reads, checks and packs the scene file of a build index; raises ContentError.
    std::shared_ptr<PreparedScene> prepareScene(int buildIndex) const;
    /// Builds a prepared scene into the engine; on bad content nothing of it stays and ContentError is raised.
    /// `beforeActivate` runs after the build succeeded and before the new objects go live (the scene's
    /// gravity, which the physics world keeps, is set there too).
    void buildScene(Engine& engine, const PreparedScene& scene, const std::function<void()>& beforeActivate) const;
    /// Builds a copy of a template: under `parent` keeping its local placement, or as a root at a placement.
    Object& instantiate(Engine& engine, const Template& t, const ObjectRef& parent, const Vec3* position,
                        const Quat* rotation) const;

private:
    struct SceneSource {
        std::string file;  // a path under the folder, or a label for text scenes
        std::string text;  // set for scenes made from text
    };
    static void addTemplates(std::map<std::string, std::shared_ptr<const TemplateDesc>>& into, const Json& table,
                             const std::string& file,
                             const std::map<std::string, std::shared_ptr<const TemplateDesc>>* shared,
                             const std::map<std::string, std::string>& fileOf);

    // Packs a merged template; parts started from other templates find them in `own`, then `shared`.
    static void packTemplate(TemplateDesc& t, const std::map<std::string, std::shared_ptr<const TemplateDesc>>& own,
                             const std::map<std::string, std::shared_ptr<const TemplateDesc>>& shared);

    // Checks a record with its kind (named by the path's folder); `file` names it in errors.
    void addRecord(const std::string& path, Json fields, const std::string& file);

    std::string folder_;
    std::vector<SceneSource> scenes_;
    std::map<std::string, std::shared_ptr<const RecordDesc>> records_;
    std::map<std::string, std::shared_ptr<const TemplateDesc>> templates_;
    // The running scene's own templates, which its spawned copies may name.
    mutable std::map<std::string, std::shared_ptr<const TemplateDesc>> sceneTemplates_;
};

/// How deep JSON text may nest: deeper files are refused as they are read.
inline constexpr int kMaxJsonDepth = 200;
/// How deep objects may nest in a scene or a copy of a template, counting the templates they hold.
inline constexpr int kMaxObjectDepth = 64;
/// How many templates a chain of `base` names may pass through.
inline constexpr int kMaxBaseChain = 64;
/// The largest content file read.
inline constexpr std::size_t kMaxContentBytes = std::size_t{64} << 20;
/// The largest coordinate, angle or scale content may give: past it a float keeps no fraction.
inline constexpr double kLargestPlacement = 1e7;

/// Parses JSON text; raises ContentError naming the file and the position, for every failure
/// (a number beyond every type, nesting deeper than kMaxJsonDepth).
Json parseJson(const std::string& text, const std::string& file);
/// The text of a content, script or settings file: only a regular file of at most
/// kMaxContentBytes; raises ContentError naming the file and the reason.
std::string readContentFile(const std::string& path);

}  // namespace platform
