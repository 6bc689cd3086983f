/*
 * Counts, logs and destroys each touching object whose tag matches.
 */
#include "platform/demo/DemoCollector.hpp"

#include "platform/core/Engine.hpp"

namespace platform::demo {

ARCWOOD_REGISTER(DemoCollector);

void DemoCollector::describe(Describer<DemoCollector>& d) {
    d.field("collects", &DemoCollector::collects).runtime("collected", &DemoCollector::collected);
}

void DemoCollector::contactBegin(Object& other) {
    // Without the isDestroyed test, an object reporting another contact after its destroy call
    // would be counted twice.
    if (other.tag != collects || other.isDestroyed()) return;
    ++collected;
    engine().log.info("collected " + other.name + " (" + std::to_string(collected) + ")");
    engine().destroy(other);
}

}  // namespace platform::demo
