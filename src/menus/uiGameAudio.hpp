#pragma once
#include "platform/content/Describe.hpp"
#include "platform/view/SoundSource.hpp"

namespace arcwood {

/// The user interface's six sound cues; each operation plays its sound from the start.
class uiGameAudio : public platform::Behaviour {
    ARCWOOD_COMPONENT(uiGameAudio);

    platform::Ref<platform::SoundSource> sword;
    platform::Ref<platform::SoundSource> staff;
    platform::Ref<platform::SoundSource> switchWapen;
    platform::Ref<platform::SoundSource> hpPotion;
    platform::Ref<platform::SoundSource> mpPotion;
    platform::Ref<platform::SoundSource> bag;

    void swordSE();
    void staffSE();
    void switchWapenSE();
    void hpPotionSE();
    void mpPotionSE();
    void bagSE();
};

}  // namespace arcwood
