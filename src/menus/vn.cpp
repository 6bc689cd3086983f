/*
 * Copies entry sceneNum of four lists into four widgets on every tick. The button's numUp only
 * raises the index, so the new line appears with the next tick.
 */
#include "menus/vn.hpp"

#include "menus/listEntry.hpp"

namespace arcwood {

ARCWOOD_REGISTER(vn);

void vn::describe(platform::Describer<vn>& d) {
    d.field("sceneNum", &vn::sceneNum)
        .field("nameText", &vn::nameText)
        .field("talkerText", &vn::talkerText)
        .field("chrecterImageRight", &vn::chrecterImageRight)
        .field("chrecterImageLeft", &vn::chrecterImageLeft)
        .field("backGroundImage", &vn::backGroundImage)
        .field("nameOfTalker", &vn::nameOfTalker)
        .field("talking", &vn::talking)
        .field("chrecterRight", &vn::chrecterRight)
        .field("chrecterLeft", &vn::chrecterLeft)
        .field("chrecterBackGround", &vn::chrecterBackGround)
        .operation("numUp", &vn::numUp);
}

void vn::tick() {
    // Each widget keeps what it shows when its list has no entry at the index.
    if (const std::string* name = listEntry(nameText, sceneNum)) nameOfTalker->text = *name;
    if (const std::string* line = listEntry(talkerText, sceneNum)) talking->text = *line;
    if (const std::string* right = listEntry(chrecterImageRight, sceneNum)) chrecterRight->sprite = *right;
    if (const std::string* left = listEntry(chrecterImageLeft, sceneNum)) chrecterLeft->sprite = *left;
}

// There is no upper limit; past the end listEntry returns null and tick leaves the widgets alone.
void vn::numUp() { sceneNum += 1; }

}  // namespace arcwood
