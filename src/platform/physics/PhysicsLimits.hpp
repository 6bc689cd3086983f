#pragma once
#include <initializer_list>

#include "platform/physics/PhysicsWorld.hpp"

namespace platform {

/// The content rules of a physics component's numbers: those in `nonNegative` may not be
/// negative, and each of `bounded` lies within ±PhysicsWorld::largestValue, the most Box2D is handed.
template <class Describer>
void physicsLimits(Describer& d, std::initializer_list<const char*> nonNegative,
                   std::initializer_list<const char*> bounded) {
    for (const char* field : nonNegative) d.nonNegative(field);
    for (const char* field : bounded) d.bounded(field, PhysicsWorld::largestValue);
}

}  // namespace platform
