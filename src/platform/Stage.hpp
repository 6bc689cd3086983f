#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Content.hpp"
#include "platform/Engine.hpp"

namespace platform {

/// A scene built from JSON text and stepped by hand: the one scene-building helper that the tests,
/// the benchmarks and tools share. Every registered static is put back to its process-start value
/// first, so each stage starts as a fresh process would, and the data folder is a fresh temporary
/// one, removed with the stage.
class Stage {
public:
    /// Builds scene 0 from `sceneText`; `moreScenes` become build indices 1, 2, ...
    explicit Stage(const std::string& sceneText, const std::string& templatesText = "{}",
                   std::vector<std::string> moreScenes = {});
    /// Builds scene `index` of a content folder.
    Stage(std::shared_ptr<Content> content, int index);
    ~Stage();

    Engine engine;

    /// Runs frames of `dt` unscaled seconds each.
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

private:
    std::string tempFolder_;
};

}  // namespace platform
