#pragma once
#include <string>

#include "platform/content/Describe.hpp"

namespace platform {

/// A sound that plays from its start when asked.
class SoundSource : public Component {
    ARCWOOD_COMPONENT(SoundSource);

    std::string clip;
    float volume = 1.0f;

    /// Plays the clip from its start.
    void play();
    /// How many times it has been played, for tests and the dump.
    int playCount() const { return plays_; }

private:
    int plays_ = 0;
};

}  // namespace platform
