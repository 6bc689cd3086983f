#pragma once
#include <string>

#include "platform/Describe.hpp"
#include "platform/WorldText.hpp"  // the world-space text sits beside it

namespace platform {

/// A screen-space text label.
class TextLabel : public Component {
    ARCWOOD_COMPONENT(TextLabel);

    std::string text;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float fontSize = 32.0f;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset{0.0f, 0.0f};
    int order = 0;
};


}  // namespace platform
