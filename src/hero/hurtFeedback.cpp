/*
 * Detects damage by comparing the shared health::HP with its value at the previous tick, so the
 * code that deals damage need not call this behaviour. A fall starts a countdown that drives the
 * sprite's colour.
 */
#include "hero/hurtFeedback.hpp"

#include <cmath>

#include "hero/health.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(hurtFeedback);

void hurtFeedback::describe(platform::Describer<hurtFeedback>& d) {
    d.field("cue", &hurtFeedback::cue)
        .field("flashColor", &hurtFeedback::flashColor)
        .field("flashSeconds", &hurtFeedback::flashSeconds)
        .runtime("flashLeft", &hurtFeedback::flashLeft)
        .nonNegative("flashSeconds")
        .needsSibling("SpriteRenderer");
}

void hurtFeedback::begin() {
    platform::SpriteRenderer& s = object().get<platform::SpriteRenderer>();
    sprite = platform::refTo(s);
    ownColor = s.color;
    lastHP = health::HP;
}

void hurtFeedback::tick() {
    // Healing or steady health triggers nothing, and several hits between two ticks count as one.
    const bool hurt = health::HP < lastHP;
    lastHP = health::HP;
    if (hurt) {
        // A new hit restarts the countdown instead of adding to it.
        flashLeft = flashSeconds;
        cue->play();
    }
    flashLeft = std::max(0.0f, flashLeft - platform::time().deltaTime);
    // Two blinks a flash: the colour alternates every tenth of a second while it lasts.
    const bool lit = flashLeft > 0.0f && std::fmod(flashLeft, 0.2f) > 0.1f;
    // Written every tick, so this replaces colours set on the sprite elsewhere.
    sprite->color = lit ? flashColor : ownColor;
}

}  // namespace arcwood
