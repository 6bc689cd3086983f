#pragma once
#include "ads/adsListener.hpp"

namespace arcwood {

/// An advert button whose watched advert adds 50 to the hero's maximum health until the game restarts.
class adsHealthAdd : public adsListener {
    ARCWOOD_COMPONENT(adsHealthAdd);

private:
    void grantReward() override;
};

}  // namespace arcwood
