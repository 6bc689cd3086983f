#pragma once
#include <string>

#include "platform/content/Describe.hpp"

namespace platform {

/// Text drawn in the world at its object's position (the damage numbers).
class WorldText : public Component {
    ARCWOOD_COMPONENT(WorldText);

    std::string text;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    /// Height of a line in world units.
    float size = 0.5f;
};

}  // namespace platform
