#pragma once
#include <string>

#include "platform/Describe.hpp"

namespace platform {

/// A text input field (the gift-code box).
class InputField : public Component {
    ARCWOOD_COMPONENT(InputField);

    std::string text;
    std::string placeholder;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 size{400.0f, 80.0f};
    Vec2 offset{0.0f, 0.0f};
};

}  // namespace platform
