#include "platform/frontend/MixRecorder.hpp"

#include <algorithm>
#include <cmath>

namespace platform::frontend {

namespace {
// The mixer's full volume: a sample is scaled by volume / 128, as SDL_mixer scales a channel.
constexpr int fullVolume = 128;
}  // namespace

void MixRecorder::start(const std::int16_t* samples, std::size_t count, int channels, int volume) {
    if (channels < 1 || volume <= 0) return;
    const std::size_t frames = count / static_cast<std::size_t>(channels);
    if (mix_.size() < cursor_ + frames) mix_.resize(cursor_ + frames, 0);
    for (std::size_t i = 0; i < frames; ++i)
        mix_[cursor_ + i] +=
            samples[i * static_cast<std::size_t>(channels)] * std::min(volume, fullVolume) / fullVolume;
}

void MixRecorder::advance(double seconds) {
    // Whole samples only; the part of a sample left over is carried to the next frame.
    const double exact = std::max(0.0, seconds) * rate_ + carry_;
    const double whole = std::floor(exact);
    carry_ = exact - whole;
    cursor_ += static_cast<std::size_t>(whole);
    if (mix_.size() < cursor_) mix_.resize(cursor_, 0);
}

std::vector<std::int16_t> MixRecorder::output() const {
    std::vector<std::int16_t> out(cursor_);
    for (std::size_t i = 0; i < cursor_; ++i) out[i] = static_cast<std::int16_t>(std::clamp(mix_[i], -32768, 32767));
    return out;
}

}  // namespace platform::frontend
