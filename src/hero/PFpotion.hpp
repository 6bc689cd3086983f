#pragma once
#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// The cure-potion stock on its label; holding "s" adds 1 a frame.
class PFpotion : public platform::Behaviour {
    ARCWOOD_COMPONENT(PFpotion);

    platform::Ref<heroStats> hs;

    void begin() override;
    void tick() override;

private:
    platform::Ref<platform::TextLabel> text;
};

}  // namespace arcwood
