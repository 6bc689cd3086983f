/*
 * Registers the money counter and describes it through the shared StockCounter.
 */
#include "hero/money.hpp"

namespace arcwood {

ARCWOOD_REGISTER(money);

void money::describe(platform::Describer<money>& d) { describeCounter(d); }

}  // namespace arcwood
