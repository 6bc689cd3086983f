/*
 * Polls a health field by name, so it needs no link to the class that owns it. Two latches turn
 * the polled value into a single event: health must first be seen above 0, and the drop happens
 * once.
 */
#include "enemies/deathCoins.hpp"

#include "platform/content/FieldRead.hpp"
#include "platform/core/Engine.hpp"
#include "platform/physics/RigidBody.hpp"

namespace arcwood {

ARCWOOD_REGISTER(deathCoins);

void deathCoins::describe(platform::Describer<deathCoins>& d) {
    d.field("component", &deathCoins::component)
        .field("field", &deathCoins::field)
        .field("drop", &deathCoins::drop)
        .field("numOfDrop", &deathCoins::numOfDrop)
        .field("push", &deathCoins::push)
        .nonNegative("numOfDrop")
        .runtime("seenAlive", &deathCoins::seenAlive)
        .runtime("dropped", &deathCoins::dropped);
}

float deathCoins::health() const { return platform::readNumberField(object(), component, field); }

void deathCoins::tick() {
    if (dropped) return;
    if (health() > 0.0f) {
        seenAlive = true;
        return;
    }
    // Health that starts at 0 is not a death, so nothing drops until a positive value was read.
    if (!seenAlive) return;
    dropped = true;
    platform::Engine& e = platform::engine();
    for (std::int32_t i = 0; i < numOfDrop; ++i) {
        const platform::ObjectRef coin = e.spawn(drop, object().position(), platform::identityRotation());
        // A template without a body still drops, just unpushed.
        if (auto* body = coin->find<platform::RigidBody>()) body->addForce(push);
    }
}

}  // namespace arcwood
