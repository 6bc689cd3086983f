#include "control/deletDamageNum.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(deletDamageNum);

void deletDamageNum::describe(platform::Describer<deletDamageNum>&) {}

namespace {

// Scaled seconds, so a number shown under the pause stays until the game runs on.
constexpr float lifeSeconds = 1.0f;

}  // namespace

void deletDamageNum::begin() { platform::engine().destroy(object(), lifeSeconds); }

}  // namespace arcwood
