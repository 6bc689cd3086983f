/*
 * Supplies the potionMP grant for adsCallback, which calls it from showResult inside a guarded
 * step.
 */
#include "ads/adsMpPotion.hpp"

#include "hero/recordMath.hpp"

namespace arcwood {

ARCWOOD_REGISTER(adsMpPotion);

void adsMpPotion::describe(platform::Describer<adsMpPotion>& d) { describeCallback(d); }

void adsMpPotion::grant(heroStats& stats) { stats.potionMP = addSaturating(stats.potionMP, 1); }

}  // namespace arcwood
