/*
 * Splits one input into scene and templates text, builds both in a new engine and reports the
 * outcome. Only building and loading sit inside the try, so an exception from the five frames
 * leaves the function.
 */
#include "platform/testing/ContentProbe.hpp"

#include "platform/content/Content.hpp"
#include "platform/content/Describe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Errors.hpp"
#include "platform/run/PlatformParts.hpp"

namespace platform {

ProbeOutcome probeContent(std::string_view input, const std::string& dataFolder, int maxObjects) {
    std::string scene(input);
    std::string templates = "{}";
    if (const auto cut = scene.find("\n---\n"); cut != std::string::npos) {
        // The separator is 5 characters long: in "A\n---\nB" cut is 1 and the templates start at
        // 6.
        templates = scene.substr(cut + 5);
        scene.resize(cut);
    }
    ClassRegistry::instance().resetStatics();
    Engine engine{std::make_unique<PlatformParts>()};
    engine.log.setEcho(false);
    engine.dataFolder = dataFolder;
    engine.maxObjects = maxObjects;
    try {
        engine.setContent(Content::fromText({scene}, templates));
        engine.loadSceneNow(0);
    } catch (const ContentError&) {
        return ProbeOutcome::Refused;
    }
    for (int frame = 0; frame < 5; ++frame) engine.runFrame(1.0 / 30.0);
    return ProbeOutcome::Loaded;
}

}  // namespace platform
