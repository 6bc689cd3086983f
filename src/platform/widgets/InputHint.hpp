#pragma once
#include <string>

#include "platform/content/Describe.hpp"

namespace platform {

/// The words of the TextLabel beside it for each way of playing: on a touch screen the hint
/// speaks of taps and drags, key names appear only while the keyboard is in use. The front end
/// draws the text of the device in use; an empty text falls back to the label's own.
class InputHint : public Component {
    ARCWOOD_COMPONENT(InputHint);

    std::string touch;
    std::string keyboard;
    /// Empty: the keyboard's text.
    std::string controller;
};

}  // namespace platform
