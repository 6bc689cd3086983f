/*
 * Polls one enemy's health in tick and pays its points into the shared `pending`, which pointTally
 * drains. Two latches guard the payment: `seenAlive` demands a reading above 0 first, and
 * `counted` ends the polling after it.
 */
#include "enemies/killPoints.hpp"

#include "hero/recordMath.hpp"
#include "platform/content/FieldRead.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(killPoints);

void killPoints::describe(platform::Describer<killPoints>& d) {
    d.field("component", &killPoints::component)
        .field("field", &killPoints::field)
        .field("healthStatic", &killPoints::healthStatic)
        .field("points", &killPoints::points)
        .nonNegative("points")
        .runtime("seenAlive", &killPoints::seenAlive)
        .runtime("counted", &killPoints::counted)
        .statik("pending", &killPoints::pending);
}

// A non-empty `healthStatic` wins over `component` and `field`; a name the registry does not know
// throws rather than reading as 0.
float killPoints::health() const {
    if (!healthStatic.empty()) {
        const platform::StaticInfo* s = platform::ClassRegistry::instance().findStatic(healthStatic);
        if (!s) throw platform::MissingReferenceError("no static '" + healthStatic + "'");
        return s->get().get<float>();
    }
    return platform::readNumberField(object(), component, field);
}

void killPoints::tick() {
    if (counted) return;
    const float h = health();
    // Health not yet set by the enemy's own begin reads as a stale 0; only a fall counts.
    if (h > 0.0f) {
        seenAlive = true;
        return;
    }
    if (!seenAlive) return;
    // Adds instead of assigning, as several enemies may die before the tally takes their points.
    pending = addSaturating(pending, points);
    counted = true;
}

}  // namespace arcwood
