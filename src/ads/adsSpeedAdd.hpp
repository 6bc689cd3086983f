#pragma once
#include "ads/adsListener.hpp"

namespace arcwood {

/// An advert button whose watched advert adds 200 to the hero's speed until the game restarts.
class adsSpeedAdd : public adsListener {
    ARCWOOD_COMPONENT(adsSpeedAdd);

private:
    void grantReward() override;
};

}  // namespace arcwood
