#include "platform/frontend/MixerAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/frontend/MixRecorder.hpp"
#include "platform/frontend/Synth.hpp"

namespace platform::frontend {

std::unique_ptr<MixerAudio> MixerAudio::open(float masterVolume, Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.info(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(synthRate, AUDIO_S16SYS, 1, 512) != 0) {
        log.info(std::string("no sound: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    auto audio = std::unique_ptr<MixerAudio>(new MixerAudio(std::clamp(masterVolume, 0.0f, 1.0f)));
    // The sounds are made once, at start-up, so the first shot does not stall.
    for (const std::string& name : synthClipNames()) audio->chunk(name);
    return audio;
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    const std::string wav = toWav(synthesize(clip));
    Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    chunks_[clip] = c;
    return c;
}

void MixerAudio::play(const std::string& clip, float volume) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    // The volume is set on a free channel before the cue starts, so its first samples are not
    // mixed at the previous cue's volume.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;  // every channel busy: this cue is dropped
    const int mixVolume = static_cast<int>(std::clamp(volume * master_, 0.0f, 1.0f) * MIX_MAX_VOLUME);
    Mix_Volume(channel, mixVolume);
    if (Mix_PlayChannel(channel, c, 0) < 0) return;
    ++played_;
    if (recorder_) record(*c, mixVolume);
}

int MixerAudio::rate() const {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) ? frequency : 0;
}

// The chunk as the mixer holds it, in the device's format; a format other than 16-bit samples
// is not recorded.
void MixerAudio::record(const Mix_Chunk& c, int mixVolume) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS) return;
    std::vector<std::int16_t> samples(c.alen / sizeof(std::int16_t));
    std::memcpy(samples.data(), c.abuf, samples.size() * sizeof(std::int16_t));
    recorder_->start(samples.data(), samples.size(), channels, mixVolume);
}

}  // namespace platform::frontend
