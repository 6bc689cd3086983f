/*
 * Copies the line for the training's current step into the label beside it, every frame.
 */
#include "menus/trainingWords.hpp"

#include "menus/listEntry.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

ARCWOOD_REGISTER(trainingWords);

void trainingWords::describe(platform::Describer<trainingWords>& d) {
    d.field("steps", &trainingWords::steps)
        .field("words", &trainingWords::words)
        .minLength("words", trining::lastStep + 1)
        .needsSibling("TextLabel");
}

void trainingWords::tick() {
    // An index outside the list yields null, and the label then keeps its previous text.
    if (const std::string* line = listEntry(words, steps->sceneNum)) object().get<platform::TextLabel>().text = *line;
}

}  // namespace arcwood
