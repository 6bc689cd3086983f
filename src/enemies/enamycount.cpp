#include "enemies/enamycount.hpp"

namespace arcwood {

ARCWOOD_REGISTER(enamycount);

void enamycount::describe(platform::Describer<enamycount>& d) { d.field("levelComplet", &enamycount::levelComplet); }

void enamycount::begin() { levelComplet->setActive(false); }

void enamycount::tick() {
    // A destroyed child still counts until the end of its frame, so the panel comes on the tick after.
    if (object().childCount() == 0) levelComplet->setActive(true);
}

}  // namespace arcwood
