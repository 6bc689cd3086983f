/*
 * Sets up an engine in a fixed order and steps it frame by frame, keeping the frame count that the
 * script is matched against.
 */
#include "platform/run/Launch.hpp"

#include "platform/content/Content.hpp"
#include "platform/services/DataFolder.hpp"
#include "platform/content/Describe.hpp"
#include "platform/run/Simulator.hpp"

namespace platform {

Launch::Launch(const LaunchOptions& options) { start(nullptr, options); }

Launch::Launch(std::shared_ptr<Content> content, const LaunchOptions& options) { start(std::move(content), options); }

// Defined here because destroying script_ needs the complete Script type, which the header only
// declares.
Launch::~Launch() = default;

void Launch::start(std::shared_ptr<Content> content, const LaunchOptions& options) {
    // Statics are put back before the content is read, so nothing the reading sets is undone.
    ClassRegistry::instance().resetStatics();
    engine.log.setEcho(options.echoLog);
    if (options.seed) engine.random.seed(*options.seed);
    engine.adverts().setFollowing(options.followRecording);
    engine.dataFolder = resolveDataFolder(options.dataDir);
    if (!content) content = Content::load(options.contentDir.empty() ? defaultContentFolder() : options.contentDir);
    engine.setContent(std::move(content));
    // Parsed before the scene loads, so a malformed script fails before any scene object is built.
    if (!options.scriptFile.empty())
        script_ = std::make_unique<Script>(Script::parse(readContentFile(options.scriptFile), options.scriptFile));
    engine.loadSceneNow(options.scene);
}

// frame_ moves on only in runFrame, so call this first to get the coming frame's steps.
bool Launch::applyScript() { return script_ && script_->apply(engine, frame_); }

void Launch::runFrame(double dt) {
    engine.runFrame(dt);
    ++frame_;
}

}  // namespace platform
