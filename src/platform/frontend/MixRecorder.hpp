#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::frontend {

/// A recorder on the mixer: every cue the mixer starts is mixed, at its channel's volume, into a
/// timeline of mono samples that the frame loop moves on. It gives what the speakers would give
/// out frame by frame, with no device and no clock, so tests can listen to a scripted run.
class MixRecorder {
public:
    explicit MixRecorder(int rate) : rate_(rate) {}
    /// Mixes a cue in from the start of the current frame: interleaved 16-bit samples of
    /// `channels` channels (the first is kept), at a mixer volume of 0 to 128.
    void start(const std::int16_t* samples, std::size_t count, int channels, int volume);
    /// Moves the timeline on by a frame's unscaled seconds.
    void advance(double seconds);
    /// The samples recorded up to the current frame, clipped as a device clips them.
    std::vector<std::int16_t> output() const;
    int rate() const { return rate_; }

private:
    int rate_;
    std::vector<std::int32_t> mix_;
    std::size_t cursor_ = 0;
    double carry_ = 0.0;
};

}  // namespace platform::frontend
