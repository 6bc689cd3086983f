/*
 * Registers a listener button with the shared fields and an empty reward.
 */
#include "ads/adsBesic.hpp"

namespace arcwood {

ARCWOOD_REGISTER(adsBesic);

void adsBesic::describe(platform::Describer<adsBesic>& d) { describeListener(d); }

void adsBesic::grantReward() {}

}  // namespace arcwood
