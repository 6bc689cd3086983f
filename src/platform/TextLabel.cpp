/*
 * Registers the screen-space label and the world-space text, and lists for each the field names
 * that stand for its members. Both describe text and color, but placement and draw order belong to
 * the label.
 */
#include "platform/TextLabel.hpp"

namespace platform {

ARCWOOD_REGISTER(TextLabel);
ARCWOOD_REGISTER(WorldText);

void TextLabel::describe(Describer<TextLabel>& d) {
    d.field("text", &TextLabel::text)
        .field("color", &TextLabel::color)
        .field("fontSize", &TextLabel::fontSize)
        .field("anchor", &TextLabel::anchor)
        .field("offset", &TextLabel::offset)
        .field("order", &TextLabel::order);
}

void WorldText::describe(Describer<WorldText>& d) {
    d.field("text", &WorldText::text).field("color", &WorldText::color).field("size", &WorldText::size);
}

}  // namespace platform
