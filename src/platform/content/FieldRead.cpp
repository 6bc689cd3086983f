/*
 * Reads a number from an object by component class and field name, going through the field's JSON
 * form so that one path serves whole numbers, floats and bools.
 */
#include "platform/content/FieldRead.hpp"

#include "platform/content/Describe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Errors.hpp"

namespace platform {

float readNumberField(const Object& object, const std::string& component, const std::string& field) {
    for (const auto& c : object.components()) {
        if (c->classInfo().name != component) continue;
        const FieldInfo* f = c->classInfo().field(field);
        if (!f) throw MissingReferenceError(component + " has no field '" + field + "'");
        const Json value = f->save(*c);
        if (value.is_boolean()) return value.get<bool>() ? 1.0f : 0.0f;
        // An infinite or NaN float is saved as text, so it is refused here too.
        if (!value.is_number()) throw MissingReferenceError(component + "." + field + " is not a number");
        return value.get<float>();
    }
    throw MissingReferenceError("object '" + object.path() + "' has no " + component);
}

}  // namespace platform
