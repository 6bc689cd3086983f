/*
 * Copies ten instance fields into ten static ones on every tick, so other code can read the
 * elemental numbers without a handle to this component. Nothing is combined or checked on the way:
 * each element passes on its two numbers as they stand. The statics are shared by the whole
 * process, so with several live instances the one that ticks last decides all ten.
 */
#include "control/wapenType.hpp"

namespace arcwood {

ARCWOOD_REGISTER(wapenType);

void wapenType::describe(platform::Describer<wapenType>& d) {
    d.field("ice", &wapenType::ice)
        .field("iceMilteblier", &wapenType::iceMilteblier)
        .field("fire", &wapenType::fire)
        .field("fireMilteblier", &wapenType::fireMilteblier)
        .field("electric", &wapenType::electric)
        .field("electricMilteblier", &wapenType::electricMilteblier)
        .field("winde", &wapenType::winde)
        .field("windeMilteblier", &wapenType::windeMilteblier)
        .field("earth", &wapenType::earth)
        .field("earthMilteblier", &wapenType::earthMilteblier)
        .statik("iceDamgeAdded", &wapenType::iceDamgeAdded)
        .statik("iceDamgeMilteblier", &wapenType::iceDamgeMilteblier)
        .statik("fireDamgeAdded", &wapenType::fireDamgeAdded)
        .statik("fireDamgeMilteblier", &wapenType::fireDamgeMilteblier)
        .statik("electricDamgeAdded", &wapenType::electricDamgeAdded)
        .statik("electricDamgeMilteblier", &wapenType::electricDamgeMilteblier)
        .statik("windeDamgeAdded", &wapenType::windeDamgeAdded)
        .statik("windeDamgeMilteblier", &wapenType::windeDamgeMilteblier)
        .statik("earthDamgeAdded", &wapenType::earthDamgeAdded)
        .statik("earthDamgeMilteblier", &wapenType::earthDamgeMilteblier);
}

// A change to an instance field while the scene runs reaches readers with the next tick; a direct
// write to a static lasts only until then.
void wapenType::tick() {
    // Published every frame for the enemy damage rules; the values outlive the scene.
    iceDamgeAdded = ice;
    iceDamgeMilteblier = iceMilteblier;
    fireDamgeAdded = fire;
    fireDamgeMilteblier = fireMilteblier;
    electricDamgeAdded = electric;
    electricDamgeMilteblier = electricMilteblier;
    windeDamgeAdded = winde;
    windeDamgeMilteblier = windeMilteblier;
    earthDamgeAdded = earth;
    earthDamgeMilteblier = earthMilteblier;
}

}  // namespace arcwood
