/*
 * Registers the text input component and ties the key of each described field to the member that
 * holds it.
 */
#include "platform/InputField.hpp"

namespace platform {

ARCWOOD_REGISTER(InputField);

void InputField::describe(Describer<InputField>& d) {
    d.field("text", &InputField::text)
        .field("placeholder", &InputField::placeholder)
        .field("anchor", &InputField::anchor)
        .field("size", &InputField::size)
        .field("offset", &InputField::offset);
}

}  // namespace platform
