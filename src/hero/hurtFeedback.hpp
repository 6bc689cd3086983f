#pragma once
#include "platform/content/Describe.hpp"
#include "platform/view/SoundSource.hpp"
#include "platform/view/SpriteRenderer.hpp"

namespace arcwood {

/// Shows the hero being hurt: whenever `health.HP` falls, the hero's sprite flashes `flashColor`
/// for `flashSeconds` (of scaled time) and the `cue` sound plays once.
class hurtFeedback : public platform::Behaviour {
    ARCWOOD_COMPONENT(hurtFeedback);

    platform::Ref<platform::SoundSource> cue;
    platform::Color flashColor{1.0f, 0.25f, 0.25f, 1.0f};
    float flashSeconds = 0.3f;

    void begin() override;
    void tick() override;

private:
    platform::Ref<platform::SpriteRenderer> sprite;
    platform::Color ownColor{1.0f};
    float lastHP = 0.0f;
    float flashLeft = 0.0f;
};

}  // namespace arcwood
