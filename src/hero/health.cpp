#include "hero/health.hpp"

#include "hero/recordMath.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GuardedStep.hpp"

namespace arcwood {

ARCWOOD_REGISTER(health);

void health::describe(platform::Describer<health>& d) {
    d.field("hs", &health::hs)
        .field("maxHealth", &health::maxHealth)
        .field("DeathSeane", &health::DeathSeane)
        .runtime("healthBar", &health::healthBar)
        .statik("HP", &health::HP)
        .statik("adsHealth", &health::adsHealth)
        .operation("healthWithSave", &health::healthWithSave)
        .operation("theEnd", &health::theEnd)
        .operation("reLive", &health::reLive);
}

namespace {

constexpr std::int32_t reviveCost = 20;

}  // namespace

// Each step that needs the record, the bar or the death screen runs guarded: a missing one fails
// only that step (logged once), so a paid revive still restarts time when the death screen is gone.
void health::begin() {
    if (auto* image = object().find<platform::Image>()) healthBar = platform::refTo(*image);
    platform::runGuardedStep(*this, "begin", [&] { maxHealth = static_cast<float>(hs->health); });
    HP = maxHealth;
    platform::runGuardedStep(*this, "begin", [&] { DeathSeane->setActive(false); });
}

void health::tick() {
    // With a maximum of 0 the fraction is undefined: the bar shows empty rather than NaN.
    platform::runGuardedStep(*this, "tick",
                             [&] { healthBar->setFillAmount(maxHealth == 0.0f ? 0.0f : HP / maxHealth); });
    // Without a death screen time is not stopped either: a frozen game with no revive button
    // would leave the player stuck.
    if (HP <= 0.0f)
        platform::runGuardedStep(*this, "tick", [&] {
            DeathSeane->setActive(true);
            platform::time().timeScale = 0.0f;
        });
    // No lower clamp: HP may stay below 0 while the death screen shows.
    if (HP >= maxHealth) HP = maxHealth;
    // The developer keys act after the clamp, so their change is clamped on the next frame.
    if (platform::input().keyHeld("v")) HP += 2.0f;
    if (platform::input().keyHeld("x")) HP -= 2.0f;
}

void health::healthWithSave() {
    platform::runGuardedStep(*this, "healthWithSave", [&] { maxHealth = adsHealth + static_cast<float>(hs->health); });
    HP = maxHealth;
}

// The hub is build index 0; the time scale stays as it is and the hub decides what to do with it.
void health::theEnd() { platform::engine().requestSceneLoad(0); }

void health::reLive() {
    if (hs->jem < reviveCost) return;
    HP = maxHealth;
    hs->jem = addSaturating(hs->jem, -reviveCost);  // record counters never wrap
    platform::runGuardedStep(*this, "reLive", [&] { DeathSeane->setActive(false); });
    platform::time().timeScale = 1.0f;
}

}  // namespace arcwood
