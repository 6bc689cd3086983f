/*
 * Raises the static bonus that controler::tick adds into moveSpeed; two finished shows give 400.
 */
#include "ads/adsSpeedAdd.hpp"

#include "control/controler.hpp"

namespace arcwood {

ARCWOOD_REGISTER(adsSpeedAdd);

void adsSpeedAdd::describe(platform::Describer<adsSpeedAdd>& d) { describeListener(d); }

void adsSpeedAdd::grantReward() { controler::adsSpeed += 200.0f; }

}  // namespace arcwood
