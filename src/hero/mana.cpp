#include "hero/mana.hpp"

#include "platform/Engine.hpp"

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

// A missing record or bar fails only the step that needs it (logged once).
template <class Step>
void guarded(const platform::Behaviour& self, const char* hook, Step step) {
    try {
        step();
    } catch (const platform::MissingReferenceError& e) {
        platform::engine().reportHookError(self, hook, e.what());
    }
}

}  // namespace

void mana::begin() {
    if (auto* image = object().find<platform::Image>()) manaBar = platform::refTo(*image);
    guarded(*this, "begin", [&] { maxMana = static_cast<float>(hs->mana); });
    MP = maxMana;
}

void mana::tick() {
    // With a maximum of 0 the fraction is undefined: the bar shows empty rather than NaN.
    guarded(*this, "tick", [&] { manaBar->setFillAmount(maxMana == 0.0f ? 0.0f : MP / maxMana); });
    if (MP <= 0.0f) MP = 0.0f;
    if (MP >= maxMana) MP = maxMana;
    // The developer keys act after the clamps, so their change is clamped on the next frame.
    if (platform::input().keyHeld("v")) MP += 2.0f;
    if (platform::input().keyHeld("x")) MP -= 4.0f;
}

void mana::manaWithSave() {
    guarded(*this, "manaWithSave", [&] { maxMana = adsMana + static_cast<float>(hs->mana); });
    MP = maxMana;
}

void mana::reLive() {
    if (hs->jem >= reviveCost) MP = maxMana;
}

}  // namespace arcwood
