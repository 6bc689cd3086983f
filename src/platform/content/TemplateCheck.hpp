#pragma once
#include "platform/content/Template.hpp"

namespace platform {

/// Checks a merged template's shape at load, before any copy is spawned: every object's
/// components name described classes and their configured fields, and children are lists of
/// objects. Raises ContentError naming the file, the template, the part and the field. Field
/// values are checked as the template is packed; references are resolved when a copy is built.
void checkTemplateShape(const TemplateDesc& t);

}  // namespace platform
