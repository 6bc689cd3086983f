/*
 * Holds pressed buttons in one array until beginFrame moves them to the other, limits axis values,
 * maps random draws and keeps log lines.
 */
#include "platform/core/Services.hpp"

#include <algorithm>
#include <cstdio>

namespace platform {

bool Input::pressedThisFrame(VirtualButton b) const { return pressed_[static_cast<std::size_t>(b)]; }

void Input::setAxis(Axis a, float value) { axes_[static_cast<std::size_t>(a)] = std::clamp(value, -1.0f, 1.0f); }

void Input::setKey(std::string_view key, bool held) {
    if (held)
        held_.insert(std::string(key));
    else
        held_.erase(std::string(key));
}

void Input::beginFrame() {
    pressed_ = pending_;
    pending_ = {false, false};
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Taken in 64 bits, since max - min can overflow an int, as from -2000000000 to 2000000000.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(gen_() % span));
}

float Random::range(float min, float max) {
    // Dividing by the generator's largest output, 2^32 - 1, lets unit reach exactly 1, so max
    // itself can come out.
    const double unit = static_cast<double>(gen_()) / 4294967295.0;
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

void Log::write(Level level, std::string text) {
    if (echo_) std::fprintf(stderr, "[%s] %s\n", level == Level::Error ? "error" : "info", text.c_str());
    lines_.push_back({level, std::move(text)});
}

}  // namespace platform
