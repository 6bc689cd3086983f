#pragma once
#include "ads/adsCallback.hpp"

namespace arcwood {

/// An advert offer whose watched advert adds 5 jems.
class adsJem : public adsCallback {
    ARCWOOD_COMPONENT(adsJem);

private:
    void grant(heroStats& stats) override;
};

}  // namespace arcwood
