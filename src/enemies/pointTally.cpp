/*
 * Moves points from `killPoints::pending` to `point::pointcou` in portions, one per tick.
 */
#include "enemies/pointTally.hpp"

#include <algorithm>
#include <string>

#include "enemies/killPoints.hpp"
#include "enemies/point.hpp"
#include "hero/recordMath.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(pointTally);

void pointTally::describe(platform::Describer<pointTally>& d) {
    d.field("step", &pointTally::step).field("totalLabel", &pointTally::totalLabel).nonNegative("step");
}

void pointTally::tick() {
    // A step of 0 counts as 1, so the total still gets there. With 25 pending and a step of 10,
    // three ticks move 10, 10 and 5.
    const std::int32_t moved = std::min(killPoints::pending, std::max(step, std::int32_t{1}));
    if (moved > 0) {
        point::pointcou = addSaturating(point::pointcou, moved);
        killPoints::pending -= moved;
    }
    if (totalLabel.id().isSet()) totalLabel->text = "Points: " + std::to_string(point::pointcou);
}

}  // namespace arcwood
