#pragma once
#include <cstdint>

#include "platform/core/Handle.hpp"
#include "platform/core/Object.hpp"
#include "platform/content/Template.hpp"

namespace arcwood {

/// Fires one shot: a copy of `bullet` at the gun's position and rotation, pushed once (in
/// continuous-force mode) by the gun's up direction in the plane times `speed`. A negative speed
/// sends the shot against the gun's up direction.
platform::ObjectRef fireShot(const platform::Template& bullet, const platform::Object& gun, float speed);

/// Drops `count` coins at the drop point: each a shot of the coin template with speed 1, so all
/// coins of one drop start at the same place with the same push. Nothing for 0 or fewer, and then
/// the drop point is not needed at all.
void dropCoins(const platform::Template& coin, const platform::ObjectRef& dropPoint, std::int32_t count);

}  // namespace arcwood
