#pragma once
#include <string>

#include "platform/content/Describe.hpp"
#include "platform/view/WorldText.hpp"  // the world-space text sits beside it

namespace platform {

/// A screen-space text label.
class TextLabel : public Component {
    ARCWOOD_COMPONENT(TextLabel);

    std::string text;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float fontSize = 32.0f;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset{0.0f, 0.0f};
    /// The point of the text that sits at the anchor and offset, as a fraction of the text's box
    /// with y up: [1, 0.5] right-aligns a counter so it grows away from its icon.
    Vec2 pivot{0.5f, 0.5f};
    int order = 0;
};

}  // namespace platform
