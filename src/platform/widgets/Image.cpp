/*
 * Registers the image component, ties its content field names to its members, and bounds the fill
 * fraction when code sets it.
 */
#include "platform/widgets/Image.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

ARCWOOD_REGISTER(Image);

void Image::describe(Describer<Image>& d) {
    d.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount_)
        .field("anchor", &Image::anchor)
        .field("size", &Image::size)
        .field("offset", &Image::offset)
        .field("order", &Image::order)
        .field("blocksTouch", &Image::blocksTouch)
        .field("modal", &Image::modal);
}

// NaN is caught first because std::clamp would return it unchanged: its comparisons with NaN are
// false.
void Image::setFillAmount(float f) { fillAmount_ = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f); }

}  // namespace platform
