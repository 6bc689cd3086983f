/*
 * Drags an object behind the one ahead of it like a link in a chain, moving it only when the gap
 * exceeds `spacing`.
 */
#include "enemies/snakeTrail.hpp"

#include <glm/geometric.hpp>

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(snakeTrail);

void snakeTrail::describe(platform::Describer<snakeTrail>& d) {
    d.field("leader", &snakeTrail::leader).field("spacing", &snakeTrail::spacing).nonNegative("spacing");
}

// Without a `leader`, the sibling listed just before this object leads. The first child and an
// object without a parent get null and stay put.
platform::Object* snakeTrail::ahead() const {
    if (leader) return &leader.get();
    const platform::ObjectRef parent = object().parent();
    if (!parent) return nullptr;
    platform::Object* before = nullptr;
    for (platform::SlotId id : parent->childIds()) {
        if (id == object().id()) return before;
        before = platform::engine().resolveObject(id);
    }
    return nullptr;
}

void snakeTrail::tick() {
    const platform::Object* lead = ahead();
    if (!lead) return;
    const platform::Vec3 ahead = lead->position();
    platform::Vec3 own = object().position();
    const platform::Vec2 gap{own.x - ahead.x, own.y - ahead.y};
    const float d = glm::length(gap);
    // The test for 0 also protects the division below.
    if (d <= spacing || d <= 0.0f) return;
    // The gap points from the leader back to this object, so shortening it keeps the direction:
    // (6, 8) has length 10, and a spacing of 5 leaves (3, 4).
    const platform::Vec2 kept = gap * (spacing / d);
    object().setPosition({ahead.x + kept.x, ahead.y + kept.y, 0.0f});
}

}  // namespace arcwood
