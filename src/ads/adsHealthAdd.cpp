/*
 * Adds to a static total on health, so finished shows stack: two give 100.
 */
#include "ads/adsHealthAdd.hpp"

#include "hero/health.hpp"

namespace arcwood {

ARCWOOD_REGISTER(adsHealthAdd);

void adsHealthAdd::describe(platform::Describer<adsHealthAdd>& d) { describeListener(d); }

void adsHealthAdd::grantReward() { health::adsHealth += 50.0f; }

}  // namespace arcwood
