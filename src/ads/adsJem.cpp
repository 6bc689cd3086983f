/*
 * Supplies the jem amount for adsCallback, which decides when grant is called.
 */
#include "ads/adsJem.hpp"

#include "hero/recordMath.hpp"

namespace arcwood {

ARCWOOD_REGISTER(adsJem);

void adsJem::describe(platform::Describer<adsJem>& d) { describeCallback(d); }

void adsJem::grant(heroStats& stats) { stats.jem = addSaturating(stats.jem, 5); }

}  // namespace arcwood
