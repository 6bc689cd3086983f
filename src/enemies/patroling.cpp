/*
 * Steps the object toward `moveSpot` every frame and, once it has waited there, moves the spot to
 * a new random place in the box. The fleeing form adds a step away from the hero in physicsTick.
 */
#include "enemies/patroling.hpp"

#include "enemies/enemyMotion.hpp"
#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(patroling);

void patroling::describe(platform::Describer<patroling>& d) {
    d.field("player", &patroling::player)
        .field("speed", &patroling::speed)
        .runtime("waitTime", &patroling::waitTime)
        .field("startWaitTime", &patroling::startWaitTime)
        .field("moveSpot", &patroling::moveSpot)
        .field("minX", &patroling::minX)
        .field("maxX", &patroling::maxX)
        .field("minY", &patroling::minY)
        .field("maxY", &patroling::maxY)
        .field("monstrType", &patroling::monstrType)
        .field("runingDistens", &patroling::runingDistens);
}

void patroling::begin() {
    waitTime = startWaitTime;
    placeSpot();
}

void patroling::tick() {
    const float dt = platform::time().deltaTime;
    stepMover(object(), moveSpot->position(), speed, dt);
    // Arrival means closer than 0.2 units, so the mover need not hit the spot exactly.
    if (!(distance2(object().position(), moveSpot->position()) < 0.2f)) return;
    // The wait runs down only while the mover is near the spot. If the flight pushes it away, the
    // rest of the wait is kept until it is back.
    if (waitTime > 0.0f) {
        waitTime -= dt;
        return;
    }
    placeSpot();
    waitTime = startWaitTime;
}

void patroling::physicsTick() {
    // `player` is read only past this line, so other types do not need it.
    if (monstrType != 1) return;
    const platform::Vec3 hero = player->position();
    if (distance3(object().position(), hero) < runingDistens)
        stepMover(object(), hero, -speed, platform::time().deltaTime);
}

void patroling::placeSpot() {
    auto& random = platform::engine().random;
    const float x = random.range(minX, maxX);
    const float y = random.range(minY, maxY);
    moveSpot->setPosition(platform::Vec3(x, y, 0.0f));
}

}  // namespace arcwood
