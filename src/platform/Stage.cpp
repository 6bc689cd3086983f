/*
 * Builds a throwaway engine around one set of content. Both constructors follow the same order:
 * statics are reset, the temporary data folder is set and log echo is turned off before the scene
 * loads, so nothing built with the scene sees older state. Teardown runs the other way, clearing
 * the scene before its folder goes.
 */
#include "platform/Stage.hpp"

#include <filesystem>
#include <random>

#include "platform/Describe.hpp"

namespace platform {

Stage::Stage(const std::string& sceneText, const std::string& templatesText, std::vector<std::string> moreScenes) {
    ClassRegistry::instance().resetStatics();
    useTemporaryDataFolder();
    engine.log.setEcho(false);
    // The main scene goes in first so that it gets index 0, the one loaded below.
    std::vector<std::string> scenes{sceneText};
    for (auto& s : moreScenes) scenes.push_back(std::move(s));
    engine.setContent(Content::fromText(std::move(scenes), templatesText));
    engine.loadSceneNow(0);
}

Stage::Stage(std::shared_ptr<Content> content, int index) {
    ClassRegistry::instance().resetStatics();
    useTemporaryDataFolder();
    engine.log.setEcho(false);
    engine.setContent(std::move(content));
    engine.loadSceneNow(index);
}

Stage::~Stage() {
    engine.clearScene();
    if (!tempFolder_.empty()) {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(tempFolder_, ec);
    }
}

void Stage::step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) engine.runFrame(dt);
}

Object& Stage::object(const std::string& path) const {
    Object* o = engine.findByPath(path);
    if (!o) throw MissingReferenceError("no object at '" + path + "'");
    return *o;
}

const std::string& Stage::useTemporaryDataFolder() {
    // The folder is made once; later calls only point the engine back at it.
    if (tempFolder_.empty()) {
        std::random_device rd;
        const auto base = std::filesystem::temp_directory_path() / ("arcwood-test-" + std::to_string(rd()) + "-" +
                                                                    std::to_string(rd()));
        std::filesystem::create_directories(base);
        tempFolder_ = base.string();
    }
    engine.dataFolder = tempFolder_;
    return tempFolder_;
}

}  // namespace platform
