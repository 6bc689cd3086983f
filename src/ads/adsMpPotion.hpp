#pragma once
#include "ads/adsCallback.hpp"

namespace arcwood {

/// An advert offer whose watched advert adds one mana potion.
class adsMpPotion : public adsCallback {
    ARCWOOD_COMPONENT(adsMpPotion);

private:
    void grant(heroStats& stats) override;
};

}  // namespace arcwood
