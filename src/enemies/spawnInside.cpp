/*
 * Moves the object once, in begin, to the spot placeInside returns for its position; without a
 * tagged object carrying a playArea, nothing moves.
 */
#include "enemies/spawnInside.hpp"

#include "enemies/playArea.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(spawnInside);

void spawnInside::describe(platform::Describer<spawnInside>&) {}

void spawnInside::begin() {
    const platform::ObjectRef area = platform::engine().findWithTag(playAreaTag);
    if (!area) return;
    const playArea* a = area->find<playArea>();
    if (!a) return;
    object().setPosition(a->placeInside(object().position()));
}

}  // namespace arcwood
