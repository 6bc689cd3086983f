#pragma once
#include "platform/content/Describe.hpp"

namespace platform {

/// Lays a group of widgets out once and places it anywhere: when it begins, every image, button,
/// input field and label of its object and of everything below it moves by `offset` (reference
/// pixels). A card or a panel is written once with offsets about its own centre and placed by
/// its group; groups inside groups add up.
class WidgetGroup : public Behaviour {
    ARCWOOD_COMPONENT(WidgetGroup);

    Vec2 offset{0.0f, 0.0f};

    void begin() override;
};

/// Moves every widget of `root` and of everything below it: anchors become `anchor` when one is
/// given, and offsets grow by `by`.
void moveWidgets(Object& root, Vec2 by, const Vec2* anchor = nullptr);

}  // namespace platform
