/*
 * Supplies the one-potion grant that adsCallback::showResult runs on the record after a finished
 * advert.
 */
#include "ads/adsHpPotion.hpp"

#include "hero/recordMath.hpp"

namespace arcwood {

ARCWOOD_REGISTER(adsHpPotion);

void adsHpPotion::describe(platform::Describer<adsHpPotion>& d) { describeCallback(d); }

void adsHpPotion::grant(heroStats& stats) { stats.potionHP = addSaturating(stats.potionHP, 1); }

}  // namespace arcwood
