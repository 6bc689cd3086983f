#pragma once
#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// The jem balance on its label; holding "s" adds 50 a frame.
class jems : public platform::Behaviour {
    ARCWOOD_COMPONENT(jems);

    platform::Ref<heroStats> hs;

    void begin() override;
    void tick() override;

private:
    platform::Ref<platform::TextLabel> text;
};

}  // namespace arcwood
