#pragma once
#include "platform/content/Template.hpp"

namespace platform {

class Engine;
class Object;

/// The whole state as JSON: every object with its placement and described fields, every
/// registered static, the time and the log. Objects are listed depth first in scene order.
Json dumpState(const Engine& engine);

/// One object (without its children) as it appears in the dump.
Json dumpObject(const Object& o);

/// A dump as text (indented by `indent`, or on one line when negative). A byte that is not
/// UTF-8 (a log line cut inside a character, a name from a file) is written as U+FFFD, so the
/// text is always written.
std::string dumpText(const Json& dump, int indent);

}  // namespace platform
