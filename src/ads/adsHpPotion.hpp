#pragma once
#include "ads/adsCallback.hpp"

namespace arcwood {

/// An advert offer whose watched advert adds one health potion.
class adsHpPotion : public adsCallback {
    ARCWOOD_COMPONENT(adsHpPotion);

private:
    void grant(heroStats& stats) override;
};

}  // namespace arcwood
