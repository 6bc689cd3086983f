/*
 * Registers the health-potion counter and describes it through the shared StockCounter.
 */
#include "hero/HPpotion.hpp"

namespace arcwood {

ARCWOOD_REGISTER(HPpotion);

void HPpotion::describe(platform::Describer<HPpotion>& d) { describeCounter(d); }

}  // namespace arcwood
