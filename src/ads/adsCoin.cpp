/*
 * Plugs a fixed money reward into adsCallback, whose showResult calls grant only for a finished
 * advert.
 */
#include "ads/adsCoin.hpp"

#include "hero/recordMath.hpp"

namespace arcwood {

ARCWOOD_REGISTER(adsCoin);

void adsCoin::describe(platform::Describer<adsCoin>& d) { describeCallback(d); }

void adsCoin::grant(heroStats& stats) { stats.money = addSaturating(stats.money, 100); }

}  // namespace arcwood
