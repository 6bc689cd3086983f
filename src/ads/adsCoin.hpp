#pragma once
#include "ads/adsCallback.hpp"

namespace arcwood {

/// An advert offer whose watched advert adds 100 money.
class adsCoin : public adsCallback {
    ARCWOOD_COMPONENT(adsCoin);

private:
    void grant(heroStats& stats) override;
};

}  // namespace arcwood
