/*
 * Reads a number field, compares it with a bound and writes the answer to the sibling Button, once
 * in begin and again in each tick.
 */
#include "platform/widgets/InteractableWhen.hpp"

#include "platform/widgets/Button.hpp"
#include "platform/content/FieldRead.hpp"
#include "platform/core/Engine.hpp"

namespace platform {

ARCWOOD_REGISTER(InteractableWhen);

void InteractableWhen::describe(Describer<InteractableWhen>& d) {
    d.field("object", &InteractableWhen::object)
        .field("component", &InteractableWhen::component)
        .field("field", &InteractableWhen::field)
        .field("atLeast", &InteractableWhen::atLeast)
        .field("atLeastObject", &InteractableWhen::atLeastObject)
        .field("atLeastComponent", &InteractableWhen::atLeastComponent)
        .field("atLeastField", &InteractableWhen::atLeastField)
        .field("unless", &InteractableWhen::unless)
        .needsSibling("Button");
}

bool InteractableWhen::holds() const {
    const float bound =
        atLeastObject.id().isSet() ? readNumberField(atLeastObject.get(), atLeastComponent, atLeastField) : atLeast;
    // The bound itself is enough: 20 against 20 holds, and with unless the same values give false.
    return (readNumberField(object.get(), component, field) >= bound) != unless;
}

// Set already in begin, so the first drawn frame shows the right look.
void InteractableWhen::begin() { apply(); }

void InteractableWhen::tick() { apply(); }

void InteractableWhen::apply() {
    // The call is qualified because the member named object hides the inherited function. Without
    // a Button nothing is read or set.
    if (Button* b = this->Component::object().find<Button>()) b->interactable = holds();
}

}  // namespace platform
