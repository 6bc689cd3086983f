/*
 * Hides its object whenever begin finds a static flag already set, then sets that flag, which
 * outlives scene loads.
 */
#include "menus/titleOnce.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(titleOnce);

void titleOnce::describe(platform::Describer<titleOnce>& d) { d.statik("shown", &titleOnce::shown); }

void titleOnce::begin() {
    if (shown) object().setActive(false);
    shown = true;
}

}  // namespace arcwood
