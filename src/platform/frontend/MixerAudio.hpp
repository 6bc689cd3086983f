#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/Engine.hpp"

struct Mix_Chunk;

namespace platform::frontend {

class MixRecorder;

/// Plays the made sounds through SDL_mixer at the master volume.
class MixerAudio : public AudioBackend {
public:
    /// The back-end, or null when there is no audio device (the engine then stays silent).
    static std::unique_ptr<MixerAudio> open(float masterVolume, Log& log);
    ~MixerAudio() override;
    void play(const std::string& clip, float volume) override;
    int played() const { return played_; }
    /// Also mixes every cue that starts into `recorder` (null stops it), at its channel volume.
    void recordInto(MixRecorder* recorder) { recorder_ = recorder; }
    /// The device's sample rate.
    int rate() const;

private:
    explicit MixerAudio(float masterVolume) : master_(masterVolume) {}
    Mix_Chunk* chunk(const std::string& clip);
    void record(const Mix_Chunk& c, int mixVolume);

    float master_;
    std::map<std::string, Mix_Chunk*> chunks_;
    int played_ = 0;
    MixRecorder* recorder_ = nullptr;
};

}  // namespace platform::frontend
