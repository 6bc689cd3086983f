#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/run/Launch.hpp"
#include "platform/frontend/InputRecord.hpp"

namespace platform {
class Content;
}  // namespace platform

namespace platform::frontend {

struct SessionOptions {
    int scene = 0;
    std::uint32_t seed = 1;
    std::string dataDir;
    std::string contentDir;
    std::string scriptFile;
    bool echoLog = true;
    /// A replay: the advertising service does only what the recorded frames say.
    bool followRecording = false;
};

/// One run of the game: the engine with its content, seed and data folder, fed one FrameInput
/// a frame by the window, a recording or a test. It starts as every run does (see Launch).
class Session {
    Launch launch_;  // first: the engine below is the launch's

public:
    explicit Session(const SessionOptions& options);
    /// A session on content made in memory (tests).
    Session(std::shared_ptr<Content> content, const SessionOptions& options);
    ~Session();

    Engine& engine;

    /// Applies the input (keys, axes, presses, typed texts, clicks) and runs one frame.
    void runFrame(const FrameInput& input);
    /// Records every following frame to a file; only before the first frame, so the recorded
    /// data folder is the one the session starts from.
    void record(const std::string& path);
    std::int64_t frame() const { return launch_.frame(); }
    std::uint32_t seed() const { return seed_; }

private:
    void apply(const FrameInput& input);

    std::unique_ptr<InputRecorder> recorder_;
    FrameInput last_;
    std::uint32_t seed_ = 1;
    int scene_ = 0;
};

}  // namespace platform::frontend
