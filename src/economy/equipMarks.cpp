/*
 * Copies the equipped weapon numbers from the hero record onto the store's marks every tick, so a
 * change shows without any notification. A number outside a list hides that whole set.
 */
#include "economy/equipMarks.hpp"

namespace arcwood {

ARCWOOD_REGISTER(equipMarks);

void equipMarks::describe(platform::Describer<equipMarks>& d) {
    d.field("hs", &equipMarks::hs)
        .field("primaryMarks", &equipMarks::primaryMarks)
        .field("secondaryMarks", &equipMarks::secondaryMarks);
}

void equipMarks::tick() {
    const heroStats& record = hs.get();
    for (int i = 0; i < primaryMarks.size(); ++i) primaryMarks[i]->setActive(record.wapenType == i);
    for (int i = 0; i < secondaryMarks.size(); ++i) secondaryMarks[i]->setActive(record.scanderyWapenType == i);
}

}  // namespace arcwood
