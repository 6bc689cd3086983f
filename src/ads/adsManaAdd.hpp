#pragma once
#include "ads/adsListener.hpp"

namespace arcwood {

/// An advert button whose watched advert adds 50 to the hero's maximum mana until the game restarts.
class adsManaAdd : public adsListener {
    ARCWOOD_COMPONENT(adsManaAdd);

private:
    void grantReward() override;
};

}  // namespace arcwood
