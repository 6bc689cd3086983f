/*
 * Copies between the live stats and the save record through one shared member list, so a member
 * added there is copied both ways.
 */
#include "hero/HeroData.hpp"

#include "hero/heroStats.hpp"

namespace arcwood {

HeroData::HeroData(const heroStats& stats) {
// Each list entry becomes one assignment, such as `jem = stats.jem;`.
#define ARCWOOD_COPY_FROM(type, name) name = stats.name;
    ARCWOOD_HERODATA_MEMBERS(ARCWOOD_COPY_FROM)
#undef ARCWOOD_COPY_FROM
}

void HeroData::copyInto(heroStats& stats) const {
#define ARCWOOD_COPY_TO(type, name) stats.name = name;
    ARCWOOD_HERODATA_MEMBERS(ARCWOOD_COPY_TO)
#undef ARCWOOD_COPY_TO
}

}  // namespace arcwood
