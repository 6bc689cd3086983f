#pragma once
#include <string>

#include "platform/content/Describe.hpp"
#include "platform/view/SoundSource.hpp"

namespace arcwood {

/// Plays a sound when the hero touches a pickup: `coinCue` for a coin (tag "money"),
/// `potionCue` for a potion lying in the arena (tags "HPpotion", "MPpotion", "PFpotion").
class pickupCue : public platform::Behaviour {
    ARCWOOD_COMPONENT(pickupCue);

    platform::Ref<platform::SoundSource> coinCue;
    platform::Ref<platform::SoundSource> potionCue;

    void contactBegin(platform::Object& other) override;
};

}  // namespace arcwood
