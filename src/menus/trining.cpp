#include "menus/trining.hpp"

#include "menus/listEntry.hpp"

namespace arcwood {

ARCWOOD_REGISTER(trining);

void trining::describe(platform::Describer<trining>& d) {
    d.field("sceneNum", &trining::sceneNum)
        .field("triningEnding", &trining::triningEnding)
        .field("chrecterImageRight", &trining::chrecterImageRight)
        .field("chrecterRight", &trining::chrecterRight)
        .minLength("chrecterImageRight", lastStep + 1)
        .operation("numUp", &trining::numUp);
}

void trining::tick() {
    if (const std::string* picture = listEntry(chrecterImageRight, sceneNum)) chrecterRight->sprite = *picture;
    // Only a frame that sees step 13 ends the sequence; a counter that jumps past it runs on.
    if (sceneNum == lastStep) {
        triningEnding->setActive(false);
        sceneNum = 0;
    }
}

void trining::numUp() { sceneNum += 1; }

}  // namespace arcwood
