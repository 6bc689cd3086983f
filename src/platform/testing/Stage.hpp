#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Content.hpp"
#include "platform/core/Engine.hpp"
#include "platform/run/Launch.hpp"

namespace platform {

/// A scene built from JSON text and stepped by hand: the one scene-building helper that the tests,
/// the benchmarks and tools share. It starts as every run does (see Launch): every registered
/// static is put back to its process-start value first, so each stage starts as a fresh process
/// would; the data folder is a fresh temporary one, removed with the stage.
class Stage {
    // First, so that the folder exists before the launch starts in it.
    std::string tempFolder_;
    Launch launch_;

public:
    /// Builds scene 0 from `sceneText`; `moreScenes` become build indices 1, 2, ...
    explicit Stage(const std::string& sceneText, const std::string& templatesText = "{}",
                   std::vector<std::string> moreScenes = {});
    /// Builds scene `index` of a content folder.
    Stage(std::shared_ptr<Content> content, int index);
    /// Starts a content folder's run as the simulator does (scene, seed, script), in the stage's
    /// temporary data folder whatever the options say.
    Stage(std::shared_ptr<Content> content, LaunchOptions options);
    ~Stage();

    Engine& engine;

    /// Runs frames of `dt` unscaled seconds each, each after its script steps.
    void step(int frames = 1, double dt = 1.0 / 60.0);
    /// The object at a path, or a test failure by exception.
    Object& object(const std::string& path) const;
    /// The first component of type T on the object at a path.
    template <class T>
    T& get(const std::string& path) const {
        return object(path).get<T>();
    }
    /// The stage's temporary data folder (made at construction), set on the engine again.
    const std::string& useTemporaryDataFolder();
};

}  // namespace platform
