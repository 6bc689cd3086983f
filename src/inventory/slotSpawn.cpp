/*
 * Places copies of item forms under slot objects and recognises such forms by the components in
 * their description.
 */
#include "inventory/slotSpawn.hpp"

#include "platform/widgets/Button.hpp"
#include "platform/core/Engine.hpp"
#include "platform/widgets/Image.hpp"
#include "platform/widgets/WidgetGroup.hpp"

namespace arcwood {

platform::ObjectRef spawnIntoSlot(const platform::Template& form, platform::Object& slot) {
    platform::ObjectRef copy = platform::engine().spawn(form, slot);
    copy->name = form.name();
    // The slot's image is preferred to its button as the frame to align with. With neither, the
    // copy's widgets stay where the template put them.
    if (const auto* frame = slot.find<platform::Image>())
        platform::moveWidgets(copy.get(), frame->offset, &frame->anchor);
    else if (const auto* button = slot.find<platform::Button>())
        platform::moveWidgets(copy.get(), button->offset, &button->anchor);
    return copy;
}

bool isItemForm(const platform::Template& form) {
    if (!form.isSet()) return false;
    const platform::Json& object = form.desc().object;
    // Each level is checked to be present and an object before the next is looked up, so a
    // description of another shape gives false.
    if (!object.contains("components") || !object["components"].is_object()) return false;
    const platform::Json& components = object["components"];
    // A form moves on to its other form; a shop button (no form of its own) is not an item.
    return components.contains("addToPlayer") && components["addToPlayer"].is_object() &&
           components["addToPlayer"].contains("itemButton");
}

}  // namespace arcwood
