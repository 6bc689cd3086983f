#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The part of an arena the hero can reach: a box of `size` centred on this object, inside the
/// walls, less the solid `obstacles` (boxes of their own scale, as the walls are). One per arena,
/// on an object tagged "playArea"; spawned enemies move into it as they begin (`spawnInside`).
class playArea : public platform::Behaviour {
    ARCWOOD_COMPONENT(playArea);

    platform::Vec2 size{10.0f, 10.0f};
    platform::List<platform::ObjectRef> obstacles;
    /// How far an enemy's middle keeps from the walls and the obstacles.
    float margin = 0.6f;

    /// The nearest point to `p` whose circle of `margin` lies inside the area and off every obstacle.
    platform::Vec3 placeInside(platform::Vec3 p) const;
    /// Whether a circle of `radius` at `p` lies inside the area and off every obstacle.
    bool isFree(platform::Vec3 p, float radius) const;
};

inline constexpr const char* playAreaTag = "playArea";

}  // namespace arcwood
