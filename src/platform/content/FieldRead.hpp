#pragma once

#include <string>

namespace platform {

class Object;

/// The number held by `field` of the object's component of class `component`, read through the
/// class's description; a bool reads as 0 or 1. A missing component or field, or a field that holds
/// no number, raises MissingReferenceError, which fails the calling hook alone.
float readNumberField(const Object& object, const std::string& component, const std::string& field);

}  // namespace platform
