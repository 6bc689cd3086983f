#include "menus/firstVisit.hpp"

#include "platform/core/Engine.hpp"
#include "platform/services/ProgressStore.hpp"

namespace arcwood {

ARCWOOD_REGISTER(firstVisit);

void firstVisit::describe(platform::Describer<firstVisit>& d) {
    d.field("panel", &firstVisit::panel).field("section", &firstVisit::section).minLength("section", 1);
}

void firstVisit::begin() {
    platform::ProgressStore& progress = platform::engine().progress();
    const nlohmann::json& seen = progress.section(section);
    if (seen.is_object() && seen.contains("seen") && seen["seen"] == true) return;
    panel->setActive(true);
    // Remembered when shown: a player who leaves halfway has still met the controls once.
    progress.setSection(section, nlohmann::json{{"seen", true}});
}

}  // namespace arcwood
