#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/run/PlatformParts.hpp"

namespace platform {

class Content;
class Script;

/// How a run of the game starts.
struct LaunchOptions {
    /// Build index of the first scene.
    int scene = 0;
    /// The random generator's seed; none keeps the generator's own start.
    std::optional<std::uint32_t> seed = 1u;
    /// The persistent data folder, resolved as resolveDataFolder does (empty: the usual choice).
    std::string dataDir;
    /// The content folder; empty is defaultContentFolder(). Unused when the content is given.
    std::string contentDir;
    /// A script of input and changes applied before the frames it names; empty for none.
    std::string scriptFile;
    /// Whether the log is also written to standard error.
    bool echoLog = false;
    /// A replay: the advertising service does only what the recorded frames say.
    bool followRecording = false;
};

/// One run of the game from its start, as a fresh process begins it: every registered static back
/// at its process-start value, the engine seeded, its data folder and content set, the script read
/// and the first scene loaded. The headless simulator, the window and offscreen sessions and the
/// test stages all start here, then run their frames through it.
class Launch {
public:
    /// Reads the content from its folder; raises ContentError on bad content or script.
    explicit Launch(const LaunchOptions& options);
    /// Starts on content already read (or made in memory).
    Launch(std::shared_ptr<Content> content, const LaunchOptions& options);
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    Engine engine{std::make_unique<PlatformParts>()};

    /// Applies the script's steps for the next frame; returns whether a snapshot is asked after it.
    bool applyScript();
    /// Runs the next frame with this unscaled frame time in seconds.
    void runFrame(double dt);
    /// Frames run so far.
    std::int64_t frame() const { return frame_; }

private:
    void start(std::shared_ptr<Content> content, const LaunchOptions& options);

    std::unique_ptr<Script> script_;
    std::int64_t frame_ = 0;
};

}  // namespace platform
