/*
 * Registers the hint, names its three texts for content and declares the TextLabel it needs as a
 * sibling.
 */
#include "platform/widgets/InputHint.hpp"

namespace platform {

ARCWOOD_REGISTER(InputHint);

void InputHint::describe(Describer<InputHint>& d) {
    d.field("touch", &InputHint::touch)
        .field("keyboard", &InputHint::keyboard)
        .field("controller", &InputHint::controller)
        .needsSibling("TextLabel");
}

}  // namespace platform
