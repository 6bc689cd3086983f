#pragma once
#include <string>

namespace platform {
class Engine;
class Object;
}  // namespace platform

namespace platform::frontend {

/// An object's path from the scene root, "/Canvas/Fire". Where siblings share a name the
/// segment carries the sibling's place among them, "/Bag/Slot[2]", so the path names one object.
std::string pathOf(const Object& o);
/// The object at such a path, or null.
Object* findByPath(const Engine& engine, const std::string& path);

}  // namespace platform::frontend
