#pragma once
#include <cstdint>

#include "platform/content/Describe.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// Lets an arena's enemies come in waves. Each wave is an object whose direct children are its
/// enemies; content saves every wave but the first hidden. Once the shown wave has no children
/// left, `card` shows "Wave N" for `breather` seconds and then the next wave comes. The last wave
/// carries the level's own count of enemies (`enamycount`), which ends the arena.
class waveChain : public platform::Behaviour {
    ARCWOOD_COMPONENT(waveChain);

    platform::List<platform::ObjectRef> waves;
    /// The card between two waves, and its text.
    platform::ObjectRef card;
    platform::Ref<platform::TextLabel> cardText;
    /// Seconds of rest between two waves.
    float breather = 3.0f;

    void begin() override;
    void tick() override;

    /// The wave now fought, counting from 0.
    std::int32_t current() const { return wave; }

private:
    std::int32_t wave = 0;
    float rest = 0.0f;
    bool resting = false;
};

}  // namespace arcwood
