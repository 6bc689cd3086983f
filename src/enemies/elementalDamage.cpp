#include "enemies/elementalDamage.hpp"

#include "control/wapenType.hpp"

namespace arcwood {

namespace {

// Each product is rounded before the sum: the build turns off fused multiply-adds
// (-ffp-contract=off), so the damage is the same on every processor.
float productThenSum(float added, float multiplier, float strangth) { return added * multiplier + strangth; }

}  // namespace

float heroStrangth(const platform::Ref<heroStats>& hs) { return static_cast<float>(hs->strangth); }

float iceDamage(float strangth) {
    return productThenSum(wapenType::iceDamgeAdded, wapenType::iceDamgeMilteblier, strangth);
}

float electricDamage(float strangth) {
    return (wapenType::electricDamgeAdded + strangth) * wapenType::electricDamgeMilteblier;
}

float snakeElectricDamage(float strangth) {
    return productThenSum(wapenType::electricDamgeAdded, wapenType::electricDamgeMilteblier, strangth);
}

}  // namespace arcwood
