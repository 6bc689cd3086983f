#pragma once
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

namespace arcwood {

/// Straight-line distance in all three coordinates: the "near the hero" tests.
float distance3(platform::Vec3 a, platform::Vec3 b);

/// Distance in x and y only: the patrol arrival test.
float distance2(platform::Vec3 a, platform::Vec3 b);

/// Moves the mover one step of `speed` x dt toward `target` (away from it for a negative speed),
/// written back with depth 0.
void stepMover(platform::Object& mover, platform::Vec3 target, float speed, float dt);

/// Hero minus mover in the plane, from the mover's position at this moment: the movers' `movement`.
platform::Vec2 heroOffset(const platform::Object& mover, platform::Vec3 hero);

/// Turns `facing` so that its up direction is (movement, 0).
void faceAlong(platform::Object& facing, platform::Vec2 movement);

/// Turns an aim object upside down about its own x axis; two flips restore it.
void flipAim(platform::Object& aim);

/// Hero shots, the hero, and the areas that flip an enemy's aim are known by their tags.
inline constexpr const char* heroShotTag = "bollet";
inline constexpr const char* heroTag = "Player";
inline constexpr const char* flipAreaTag = "Left";

}  // namespace arcwood
