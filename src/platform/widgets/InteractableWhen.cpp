#include "platform/widgets/InteractableWhen.hpp"

#include "platform/widgets/Button.hpp"
#include "platform/core/Engine.hpp"

namespace platform {

ARCWOOD_REGISTER(InteractableWhen);

namespace {

// A number field of a component on an object, read through the class's description.
float numberAt(const ObjectRef& object, const std::string& component, const std::string& field) {
    Object& o = object.get();
    for (const auto& c : o.components()) {
        if (c->classInfo().name != component) continue;
        const FieldInfo* f = c->classInfo().field(field);
        if (!f) throw MissingReferenceError(component + " has no field '" + field + "'");
        const Json value = f->save(*c);
        if (value.is_boolean()) return value.get<bool>() ? 1.0f : 0.0f;
        if (!value.is_number()) throw MissingReferenceError(component + "." + field + " is not a number");
        return value.get<float>();
    }
    throw MissingReferenceError("object '" + o.path() + "' has no " + component);
}

}  // namespace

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
    const float bound = atLeastObject.id().isSet() ? numberAt(atLeastObject, atLeastComponent, atLeastField) : atLeast;
    return (numberAt(object, component, field) >= bound) != unless;
}

// Set already in begin, so the first drawn frame shows the right look.
void InteractableWhen::begin() { apply(); }

void InteractableWhen::tick() { apply(); }

void InteractableWhen::apply() {
    if (Button* b = this->Component::object().find<Button>()) b->interactable = holds();
}

}  // namespace platform
