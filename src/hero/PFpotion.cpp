/*
 * Registers the cure-potion counter and describes it through the shared StockCounter.
 */
#include "hero/PFpotion.hpp"

namespace arcwood {

ARCWOOD_REGISTER(PFpotion);

void PFpotion::describe(platform::Describer<PFpotion>& d) { describeCounter(d); }

}  // namespace arcwood
