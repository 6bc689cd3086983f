/*
 * Registers the text component and ties its text, colour and size to content keys.
 */
#include "platform/view/WorldText.hpp"

namespace platform {

ARCWOOD_REGISTER(WorldText);

void WorldText::describe(Describer<WorldText>& d) {
    d.field("text", &WorldText::text).field("color", &WorldText::color).field("size", &WorldText::size);
}

}  // namespace platform
