#pragma once
#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// The money balance on its label; holding "a" adds 200 a frame.
class money : public platform::Behaviour {
    ARCWOOD_COMPONENT(money);

    platform::Ref<heroStats> hs;

    void begin() override;
    void tick() override;

private:
    platform::Ref<platform::TextLabel> text;
};

}  // namespace arcwood
