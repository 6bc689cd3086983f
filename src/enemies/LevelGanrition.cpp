/*
 * Picks one entry of `objects` at random on begin and spawns it unrotated.
 */
#include "enemies/LevelGanrition.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(LevelGanrition);

void LevelGanrition::describe(platform::Describer<LevelGanrition>& d) {
    d.field("objects", &LevelGanrition::objects).minLength("objects", 1);
}

void LevelGanrition::begin() {
    // The upper bound is exclusive: three entries give 0, 1 or 2.
    const int i = platform::engine().random.range(0, objects.size());
    platform::engine().spawn(objects[i], object().position(), platform::identityRotation());
}

}  // namespace arcwood
