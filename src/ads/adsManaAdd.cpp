/*
 * Adds to a static total on mana, so finished shows stack: two give 100.
 */
#include "ads/adsManaAdd.hpp"

#include "hero/mana.hpp"

namespace arcwood {

ARCWOOD_REGISTER(adsManaAdd);

void adsManaAdd::describe(platform::Describer<adsManaAdd>& d) { describeListener(d); }

void adsManaAdd::grantReward() { mana::adsMana += 50.0f; }

}  // namespace arcwood
