#pragma once
#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// The mana-potion stock on its label; holding "a" adds 1 a frame.
class MPpotion : public platform::Behaviour {
    ARCWOOD_COMPONENT(MPpotion);

    platform::Ref<heroStats> hs;

    void begin() override;
    void tick() override;

private:
    platform::Ref<platform::TextLabel> text;
};

}  // namespace arcwood
