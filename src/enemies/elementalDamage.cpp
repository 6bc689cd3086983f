#include "enemies/elementalDamage.hpp"

#include "control/wapenType.hpp"

namespace arcwood {

namespace {

// Each partial result is rounded to a float before the next operation, so a compiler that would
// fuse a product and a sum into one multiply-add (as phone CPUs offer) cannot change the damage.
float rounded(float value) {
    volatile float stored = value;
    return stored;
}

float productThenSum(float added, float multiplier, float strangth) {
    return rounded(rounded(added * multiplier) + strangth);
}

}  // namespace

float heroStrangth(const platform::Ref<heroStats>& hs) { return static_cast<float>(hs->strangth); }

float iceDamage(float strangth) {
    return productThenSum(wapenType::iceDamgeAdded, wapenType::iceDamgeMilteblier, strangth);
}

float electricDamage(float strangth) {
    return rounded(rounded(wapenType::electricDamgeAdded + strangth) * wapenType::electricDamgeMilteblier);
}

float snakeElectricDamage(float strangth) {
    return productThenSum(wapenType::electricDamgeAdded, wapenType::electricDamgeMilteblier, strangth);
}

}  // namespace arcwood
