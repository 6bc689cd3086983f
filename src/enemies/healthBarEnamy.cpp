/*
 * Copies the shared snake health into the object's horizontal scale every tick, while y and z keep
 * the values taken once in begin; without that capture they would stay at 1.
 */
#include "enemies/healthBarEnamy.hpp"

#include "enemies/enamySnik.hpp"

namespace arcwood {

ARCWOOD_REGISTER(healthBarEnamy);

void healthBarEnamy::describe(platform::Describer<healthBarEnamy>& d) {
    d.runtime("localScale", &healthBarEnamy::localScale);
}

void healthBarEnamy::begin() { localScale = object().localScale(); }

void healthBarEnamy::tick() {
    object().setLocalScale(platform::Vec3(enamySnik::enamyHealth, localScale.y, localScale.z));
}

}  // namespace arcwood
