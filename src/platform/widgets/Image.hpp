#pragma once
#include <string>

#include "platform/content/Describe.hpp"

namespace platform {

/// A user-interface image with a picture, a colour and a fill fraction (for bars).
class Image : public Component {
    ARCWOOD_COMPONENT(Image);

    std::string sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    /// "horizontal" (left to right), "vertical" (bottom to top) or "radial" fill.
    std::string fillMethod = "horizontal";
    /// Screen layout: anchor (0..1 of the screen), pivot, size and offset in reference pixels.
    Vec2 anchor{0.5f, 0.5f};
    Vec2 size{100.0f, 100.0f};
    Vec2 offset{0.0f, 0.0f};
    int order = 0;
    /// Whether a finger on the image stops there; off for a picture laid on a button.
    bool blocksTouch = true;
    /// An open panel: while shown it takes every touch (and key) aimed at what lies under it,
    /// anywhere on the screen, not only inside its own area. What is drawn over it still works.
    bool modal = false;

    float fillAmount() const { return fillAmount_; }
    /// Sets the fill fraction, limited to 0..1; NaN counts as empty.
    void setFillAmount(float f);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace platform
