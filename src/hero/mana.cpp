#include "hero/mana.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GuardedStep.hpp"

namespace arcwood {

ARCWOOD_REGISTER(mana);

void mana::describe(platform::Describer<mana>& d) {
    d.field("hs", &mana::hs)
        .runtime("manaBar", &mana::manaBar)
        .runtime("maxMana", &mana::maxMana)
        .statik("MP", &mana::MP)
        .statik("adsMana", &mana::adsMana)
        .operation("manaWithSave", &mana::manaWithSave)
        .operation("reLive", &mana::reLive);
}

namespace {

// The refill goes with a revive, which costs this many jems.
constexpr std::int32_t reviveCost = 20;

}  // namespace

// Each step that needs the record or the bar runs guarded: a missing one fails only that step.
void mana::begin() {
    if (auto* image = object().find<platform::Image>()) manaBar = platform::refTo(*image);
    platform::runGuardedStep(*this, "begin", [&] { maxMana = static_cast<float>(hs->mana); });
    MP = maxMana;
}

void mana::tick() {
    // With a maximum of 0 the fraction is undefined: the bar shows empty rather than NaN.
    platform::runGuardedStep(*this, "tick", [&] { manaBar->setFillAmount(maxMana == 0.0f ? 0.0f : MP / maxMana); });
    if (MP <= 0.0f) MP = 0.0f;
    if (MP >= maxMana) MP = maxMana;
    // The developer keys act after the clamps, so their change is clamped on the next frame.
    if (platform::input().keyHeld("v")) MP += 2.0f;
    if (platform::input().keyHeld("x")) MP -= 4.0f;
}

void mana::manaWithSave() {
    platform::runGuardedStep(*this, "manaWithSave", [&] { maxMana = adsMana + static_cast<float>(hs->mana); });
    MP = maxMana;
}

void mana::reLive() {
    if (hs->jem >= reviveCost) MP = maxMana;
}

}  // namespace arcwood
