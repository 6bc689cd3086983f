#pragma once
#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Frame and physics time. Delta time is scaled by the global time scale.
struct Time {
    /// The frame's delta time, or the fixed step's length inside physics and contact hooks.
    float deltaTime = 0.0f;
    /// The frame time before scaling, after the cap.
    float unscaledDeltaTime = 0.0f;
    /// Length of one fixed physics step in seconds.
    float fixedDeltaTime = 0.02f;
    /// Scaled seconds since the engine started.
    double timeSinceStart = 0.0;
    /// The global time scale: 0 stops everything driven by delta time, 1 is normal speed.
    float timeScale = 1.0f;
    /// Frames run so far.
    std::int64_t frameCount = 0;
};

enum class Axis { Horizontal, Vertical };
enum class VirtualButton { Fire1, Jump };

/// Virtual axes, virtual buttons and keyboard keys. Front ends and scripts feed it between frames.
class Input {
public:
    /// The axis value in -1..1.
    float axis(Axis a) const { return axes_[static_cast<std::size_t>(a)]; }
    /// Whether the virtual button went down in this frame.
    bool pressedThisFrame(VirtualButton b) const;
    /// Whether the key (by name, "a", "space", "left") is held.
    bool keyHeld(std::string_view key) const { return held_.count(std::string(key)) > 0; }

    /// Sets an axis; values are limited to -1..1.
    void setAxis(Axis a, float value);
    /// Presses a virtual button for the coming frame only.
    void pressButton(VirtualButton b) { pending_[static_cast<std::size_t>(b)] = true; }
    /// Holds or releases a key.
    void setKey(std::string_view key, bool held);
    /// Called by the frame loop at the start of a frame: this frame's presses become visible.
    void beginFrame();
    const std::set<std::string>& heldKeys() const { return held_; }

private:
    std::array<float, 2> axes_{0.0f, 0.0f};
    std::array<bool, 2> pending_{false, false};
    std::array<bool, 2> pressed_{false, false};
    std::set<std::string> held_;
};

/// The one seedable random generator. The mappings are fixed here so runs repeat everywhere.
class Random {
public:
    void seed(std::uint32_t s) { gen_.seed(s); }
    /// An integer in [min, max); min when the range is empty.
    int range(int min, int max);
    /// A float in [min, max], both bounds inclusive.
    float range(float min, float max);

private:
    std::mt19937 gen_{5489u};
};

/// The game's log. Lines are kept for the dump and also written to standard error.
class Log {
public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
    };
    void info(std::string text) { write(Level::Info, std::move(text)); }
    void error(std::string text) { write(Level::Error, std::move(text)); }
    const std::vector<Line>& lines() const { return lines_; }
    void setEcho(bool echo) { echo_ = echo; }

private:
    void write(Level level, std::string text);
    std::vector<Line> lines_;
    bool echo_ = true;
};

}  // namespace platform
