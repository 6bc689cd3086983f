/*
 * Runs two alternating states from tick: fighting, which waits for the current wave's object to
 * run out of children, and resting, which counts down before activating the next wave.
 */
#include "enemies/waveChain.hpp"

#include <string>

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(waveChain);

void waveChain::describe(platform::Describer<waveChain>& d) {
    d.field("waves", &waveChain::waves)
        .field("card", &waveChain::card)
        .field("cardText", &waveChain::cardText)
        .field("breather", &waveChain::breather)
        .minLength("waves", 1)
        .nonNegative("breather")
        .runtime("wave", &waveChain::wave)
        .runtime("rest", &waveChain::rest)
        .runtime("resting", &waveChain::resting);
}

void waveChain::begin() { card->setActive(false); }

void waveChain::tick() {
    const std::int32_t last = waves.size() - 1;
    // With a single wave, last is 0 and the card never shows.
    if (wave >= last) return;
    if (!resting) {
        // A destroyed enemy still counts until the end of its frame.
        if (waves[wave]->childCount() > 0) return;
        resting = true;
        rest = breather;
        // wave counts from 0 and the card announces the next one from 1: clearing wave 0 shows
        // "Wave 2".
        cardText->text = "Wave " + std::to_string(wave + 2);
        card->setActive(true);
        return;
    }
    rest -= platform::time().deltaTime;
    if (rest > 0.0f) return;
    resting = false;
    card->setActive(false);
    ++wave;
    waves[wave]->setActive(true);
}

}  // namespace arcwood
