#pragma once
#include "control/Shake.hpp"
#include "hero/heroStats.hpp"
#include "platform/core/Handle.hpp"

namespace arcwood {

/// Finds the scene object tagged "heroStats" and its record; a scene without one fails the caller.
void findHeroRecord(platform::ObjectRef& herostatObject, platform::Ref<heroStats>& hs);

/// The camera shake on the object tagged "screenShack", or an empty handle when the scene has none.
platform::Ref<arcwood::Shake> findShake();

/// Shakes the camera if the scene has a shake; a hit still counts without one.
void shakeCamera(const platform::Ref<arcwood::Shake>& shake);

}  // namespace arcwood
