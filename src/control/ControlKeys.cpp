/*
 * Fills the key table and returns it by value; "j" appears under fire, b and rightTrigger, so
 * rebinding it means changing all three.
 */
#include "control/ControlKeys.hpp"

namespace arcwood {

platform::frontend::KeyNames controlKeys() {
    platform::frontend::KeyNames k;
    k.jump = {"space", "up"};
    k.fire = {"left ctrl", "j"};
    k.a = {"return", true, false};
    k.b = {"j", false, true};
    k.rightTrigger = {"j", false, true};
    k.y = {"k"};
    k.x = {"h"};
    k.start = {"escape"};
    k.fieldReturn = "submit";
    k.hidden = "pause";
    return k;
}

}  // namespace arcwood
