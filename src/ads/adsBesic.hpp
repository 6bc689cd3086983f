#pragma once
#include "ads/adsListener.hpp"

namespace arcwood {

/// An advert button that grants nothing itself: the plain advert of the corner.
class adsBesic : public adsListener {
    ARCWOOD_COMPONENT(adsBesic);

private:
    void grantReward() override;
};

}  // namespace arcwood
