/*
 * Registers the jem counter and describes it through the shared StockCounter.
 */
#include "hero/jems.hpp"

namespace arcwood {

ARCWOOD_REGISTER(jems);

void jems::describe(platform::Describer<jems>& d) { describeCounter(d); }

}  // namespace arcwood
