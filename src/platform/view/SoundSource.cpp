/*
 * Counts each request to play and passes the clip and its volume to the audio of the engine that
 * owns the object.
 */
#include "platform/view/SoundSource.hpp"

#include "platform/core/Engine.hpp"

namespace platform {

ARCWOOD_REGISTER(SoundSource);

void SoundSource::describe(Describer<SoundSource>& d) {
    d.field("clip", &SoundSource::clip).field("volume", &SoundSource::volume).runtime("plays", &SoundSource::plays_);
}

void SoundSource::play() {
    ++plays_;
    Engine::of(object()).audio().play(clip, volume);
}

}  // namespace platform
