#pragma once
#include <string>

#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"
#include "platform/widgets/Image.hpp"

namespace arcwood {

/// Shows a weapon's picture on the weapon controls: the equipped primary weapon (`wapenType`) or
/// secondary weapon (`scanderyWapenType`), each kind 0..3 with its own sprite and colour. With
/// `shows` "swap" it shows the weapon the swap button changes to: the secondary while
/// `primaryControl` is shown, the primary otherwise.
class weaponPicture : public platform::Behaviour {
    ARCWOOD_COMPONENT(weaponPicture);

    platform::Ref<heroStats> hs;
    /// "primary", "secondary" or "swap".
    std::string shows = "primary";
    platform::ObjectRef primaryControl;
    platform::List<std::string> primarySprites;
    platform::List<platform::Color> primaryColors;
    platform::List<std::string> secondarySprites;
    platform::List<platform::Color> secondaryColors;
    /// The images that show the picture, each keeping its own opacity.
    platform::List<platform::Ref<platform::Image>> images;

    void tick() override;
};

}  // namespace arcwood
