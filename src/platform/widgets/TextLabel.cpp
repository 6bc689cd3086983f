/*
 * Registers the screen-space label and ties its content field names to its members; nothing here
 * draws or lays out the text.
 */
#include "platform/widgets/TextLabel.hpp"

namespace platform {

ARCWOOD_REGISTER(TextLabel);

void TextLabel::describe(Describer<TextLabel>& d) {
    d.field("text", &TextLabel::text)
        .field("color", &TextLabel::color)
        .field("fontSize", &TextLabel::fontSize)
        .field("anchor", &TextLabel::anchor)
        .field("offset", &TextLabel::offset)
        .field("pivot", &TextLabel::pivot)
        .field("order", &TextLabel::order);
}

}  // namespace platform
