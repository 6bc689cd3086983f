#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/run/Launch.hpp"
#include "platform/frontend/InputRecord.hpp"

namespace platform {
class Content;
}  // namespace platform

namespace platform::frontend {

/// One run of the game: the engine with its content, seed and data folder, fed one FrameInput
/// a frame by the window, a recording or a test. It starts as every run does (see Launch).
class Session {
    Launch launch_;  // first: the engine below is the launch's

public:
    explicit Session(const LaunchOptions& options);
    /// A session on content made in memory (tests).
    Session(std::shared_ptr<Content> content, const LaunchOptions& options);
    ~Session();

    Engine& engine;

    /// Applies the input (keys, axes, presses, typed texts, clicks) and runs one frame.
    void runFrame(const FrameInput& input);
    /// Records every following frame to a file; only before the first frame, so the recorded
    /// data folder is the one the session starts from, and only of a session given a seed.
    void record(const std::string& path);
    std::int64_t frame() const { return launch_.frame(); }

private:
    void apply(const FrameInput& input);

    std::unique_ptr<InputRecorder> recorder_;
    FrameInput last_;
    std::optional<std::uint32_t> seed_;
    int scene_ = 0;
};

}  // namespace platform::frontend
