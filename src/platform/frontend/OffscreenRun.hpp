#pragma once
#include <cstdint>
#include <string>

#include "platform/frontend/Renderer.hpp"
#include "platform/frontend/Settings.hpp"

namespace platform::frontend {

class Session;
struct InputRecording;

struct OffscreenOptions {
    /// Where the last frame goes as a PNG; empty writes nothing.
    std::string png;
    std::int64_t frames = 60;
    double dt = 1.0 / 60.0;
    int width = 1280;
    int height = 720;
    /// Frames to play instead of empty input (their own frame times are used).
    const InputRecording* replay = nullptr;
    /// The device the picture's hints speak of.
    InputDevice hints = InputDevice::Keyboard;
};

/// Medians over the frames run, in milliseconds.
struct FrameTimes {
    std::int64_t frames = 0;
    double frame = 0.0;
    double simulation = 0.0;
    double drawing = 0.0;
};

/// Runs and draws frames with no display (a software renderer into memory) and writes the last as a PNG.
FrameTimes runOffscreen(Session& session, const Settings& settings, const OffscreenOptions& options);

}  // namespace platform::frontend
