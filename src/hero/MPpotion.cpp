/*
 * Registers the mana-potion counter and describes it through the shared StockCounter.
 */
#include "hero/MPpotion.hpp"

namespace arcwood {

ARCWOOD_REGISTER(MPpotion);

void MPpotion::describe(platform::Describer<MPpotion>& d) { describeCounter(d); }

}  // namespace arcwood
