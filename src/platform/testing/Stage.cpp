/*
 * Sets up an engine run in a folder of its own and steps it by hand. Each constructor makes the
 * folder, points the launch options at it and binds engine to the launch's engine; step then
 * drives the launch, and the destructor clears the scene and deletes the folder.
 */
#include "platform/testing/Stage.hpp"

#include "platform/core/Errors.hpp"

#include <filesystem>
#include <random>

namespace platform {

namespace {

// Two random numbers go into the name, so stages running at the same time get separate folders.
std::string makeTemporaryFolder() {
    std::random_device rd;
    const auto base =
        std::filesystem::temp_directory_path() / ("arcwood-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(base);
    return base.string();
}

// A stage keeps the random generator's own start unless it is given a seed.
LaunchOptions inFolder(LaunchOptions options, const std::string& folder) {
    options.dataDir = folder;
    options.echoLog = false;
    return options;
}

LaunchOptions sceneOnly(int index) {
    LaunchOptions o;
    o.scene = index;
    o.seed.reset();
    return o;
}

std::vector<std::string> allScenes(const std::string& first, std::vector<std::string> more) {
    // The first scene goes to the front, so more[0] moves to build index 1.
    more.insert(more.begin(), first);
    return more;
}

}  // namespace

Stage::Stage(const std::string& sceneText, const std::string& templatesText, std::vector<std::string> moreScenes)
    : tempFolder_(makeTemporaryFolder()),
      launch_(Content::fromText(allScenes(sceneText, std::move(moreScenes)), templatesText),
              inFolder(sceneOnly(0), tempFolder_)),
      engine(launch_.engine) {}

Stage::Stage(std::shared_ptr<Content> content, int index)
    : tempFolder_(makeTemporaryFolder()),
      launch_(std::move(content), inFolder(sceneOnly(index), tempFolder_)),
      engine(launch_.engine) {}

Stage::Stage(std::shared_ptr<Content> content, LaunchOptions options)
    : tempFolder_(makeTemporaryFolder()),
      launch_(std::move(content), inFolder(std::move(options), tempFolder_)),
      engine(launch_.engine) {}

Stage::~Stage() {
    // Objects go while the folder still exists; launch_ itself is destroyed after this body, when
    // the folder is gone.
    engine.clearScene();
    std::error_code ec;
    // The error_code form reports a failed removal through ec, where the other form would throw
    // out of a destructor.
    std::filesystem::remove_all(tempFolder_, ec);
}

void Stage::step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        launch_.applyScript();
        launch_.runFrame(dt);
    }
}

Object& Stage::object(const std::string& path) const {
    Object* o = engine.findByPath(path);
    if (!o) throw MissingReferenceError("no object at '" + path + "'");
    return *o;
}

const std::string& Stage::useTemporaryDataFolder() {
    engine.dataFolder = tempFolder_;
    return tempFolder_;
}

}  // namespace platform
