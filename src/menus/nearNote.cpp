/*
 * Keeps at most one timed label alive: show replaces the current copy and starts its time,
 * countDown uses that time up, and remove ends it early. Nothing here runs by itself, so the owner
 * has to call countDown with each frame's unscaled time.
 */
#include "menus/nearNote.hpp"

#include "platform/core/Engine.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/TextLabel.hpp"
#include "platform/widgets/WidgetGroup.hpp"

namespace arcwood {

void nearNote::show(const platform::Template& form, platform::Object& control, const std::string& text, float seconds) {
    remove();
    platform::ObjectRef copy = platform::engine().spawn(form, control);
    // The template's offsets count from the control, wherever its group has placed it.
    if (const auto* button = control.find<platform::Button>())
        platform::moveWidgets(copy.get(), button->offset, &button->anchor);
    copy->get<platform::TextLabel>().text = text;
    copy_ = copy;
    left_ = seconds;
}

void nearNote::countDown(float unscaledSeconds) {
    if (!copy_.tryGet()) return;
    left_ -= unscaledSeconds;
    // With 0.5 seconds left, a step of 0.6 gives -0.1 and removes the copy.
    if (left_ <= 0.0f) remove();
}

std::string nearNote::shown() const {
    const platform::Object* copy = copy_.tryGet();
    return copy && !copy->isDestroyed() ? copy->get<platform::TextLabel>().text : std::string();
}

void nearNote::remove() {
    // A copy already destroyed elsewhere is left alone; clearing the handle makes a second call do
    // nothing.
    if (platform::Object* copy = copy_.tryGet(); copy && !copy->isDestroyed()) platform::engine().destroy(*copy);
    copy_ = {};
}

}  // namespace arcwood
