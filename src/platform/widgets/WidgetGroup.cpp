/*
 * Shifts the widgets of an object and its descendants by adding to their offsets, once when the
 * group begins.
 */
#include "platform/widgets/WidgetGroup.hpp"

#include "platform/widgets/Button.hpp"
#include "platform/widgets/Image.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace platform {

ARCWOOD_REGISTER(WidgetGroup);

void WidgetGroup::describe(Describer<WidgetGroup>& d) { d.field("offset", &WidgetGroup::offset); }

void WidgetGroup::begin() { moveWidgets(object(), offset); }

namespace {

template <class W>
void moveOne(W& w, Vec2 by, const Vec2* anchor) {
    // Added, not assigned, so nested groups sum in whichever order they begin: 10 and 5 move a
    // widget by 15. A second call with the same offset would move it again.
    w.offset += by;
    if (anchor) w.anchor = *anchor;
}

}  // namespace

void moveWidgets(Object& root, Vec2 by, const Vec2* anchor) {
    for (const auto& c : root.components()) {
        if (auto* image = dynamic_cast<Image*>(c.get())) moveOne(*image, by, anchor);
        if (auto* button = dynamic_cast<Button*>(c.get())) moveOne(*button, by, anchor);
        if (auto* field = dynamic_cast<InputField*>(c.get())) moveOne(*field, by, anchor);
        if (auto* label = dynamic_cast<TextLabel*>(c.get())) moveOne(*label, by, anchor);
    }
    // An id that no longer resolves to an object is skipped.
    for (SlotId id : root.childIds())
        if (Object* child = detail::resolveObject(id)) moveWidgets(*child, by, anchor);
}

}  // namespace platform
