#pragma once
#include <string>

#include "platform/content/Describe.hpp"

namespace platform {

/// A picture drawn in the world at its object's transform.
class SpriteRenderer : public Component {
    ARCWOOD_COMPONENT(SpriteRenderer);

    std::string sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    /// Size in world units before the object's scale.
    Vec2 size{1.0f, 1.0f};
    /// Draw order among objects at the same depth; higher draws later.
    int order = 0;
    /// 0: the picture stretches over the whole sprite. Above 0: the picture repeats every `tile`
    /// world units of the scaled sprite (a long wall shows its bricks, not stretched stripes).
    float tile = 0.0f;
};

}  // namespace platform
