/*
 * Aims the gun from scratch each tick: it goes back to the local pose saved by begin, then swings
 * round the hero's centre toward whatever nearestEnemy returns. That search takes the objects the
 * physics world finds near the hero and filters them by class, distance, cone and line of sight.
 * Since the pose is restored first, no offset builds up between ticks.
 */
#include "control/aimAssist.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace arcwood {

ARCWOOD_REGISTER(aimAssist);

void aimAssist::describe(platform::Describer<aimAssist>& d) {
    d.field("hero", &aimAssist::hero)
        .field("range", &aimAssist::range)
        .field("cone", &aimAssist::cone)
        .field("enemyKinds", &aimAssist::enemyKinds)
        .nonNegative("range")
        .nonNegative("cone")
        .statik("on", &aimAssist::on);
}

void aimAssist::begin() {
    restPosition = object().localPosition();
    restRotation = object().localRotation();
}

bool aimAssist::isEnemy(const platform::Object& o) const {
    for (const auto& c : o.components())
        if (c->isLive() && std::find(enemyKinds.items().begin(), enemyKinds.items().end(), c->classInfo().name) !=
                               enemyKinds.items().end())
            return true;
    return false;
}

platform::Object* aimAssist::nearestEnemy(const platform::Object& h) const {
    const platform::Vec2 from(h.position());
    const platform::Vec2 facing = glm::normalize(platform::Vec2(h.up()));
    // A cone of 150 gives cos 75, about 0.26. The cap at 360 gives -1, which admits every
    // direction; beyond it the cosine would rise again and shut out enemies behind.
    const float cosHalfCone = std::cos(glm::radians(std::min(cone, 360.0f) * 0.5f));
    platform::PhysicsWorld& world = platform::engine().physics();
    platform::Object* best = nullptr;
    float bestDistance = range;
    for (platform::SlotId id : world.objectsNear(from, range)) {
        platform::Object* o = platform::engine().resolveObject(id);
        if (!o || o == &h || !o->activeInHierarchy() || !isEnemy(*o)) continue;
        const platform::Vec2 to(o->position());
        const float distance = glm::length(to - from);
        // Zero distance is dropped because the next line divides by it, and tick relies on that
        // when it normalises the direction. At equal distances the later candidate wins.
        if (distance <= 0.0f || distance > bestDistance) continue;
        if (glm::dot((to - from) / distance, facing) < cosHalfCone) continue;
        if (world.isBlocked(from, to, {h.id(), o->id()})) continue;
        best = o;
        bestDistance = distance;
    }
    return best;
}

void aimAssist::tick() {
    platform::Object& gun = object();
    // Must come before reach is measured below, and before the early returns, so that the gun
    // rests when there is no target.
    gun.setLocalPosition(restPosition);
    gun.setLocalRotation(restRotation);
    if (!on) return;
    const platform::Object& h = hero.get();
    const platform::Object* target = nearestEnemy(h);
    if (!target) return;
    // The gun keeps its distance from the hero's centre and points its up axis at the enemy.
    const platform::Vec3 centre = h.position();
    const platform::Vec2 toward = glm::normalize(platform::Vec2(target->position() - centre));
    const float reach = glm::length(platform::Vec2(gun.position() - centre));
    gun.setPosition(platform::Vec3(platform::Vec2(centre) + toward * reach, gun.position().z));
    gun.setUp(platform::Vec3(toward, 0.0f));
}

}  // namespace arcwood
