#pragma once
#include "platform/core/Handle.hpp"
#include "platform/content/Template.hpp"

namespace platform {
class Object;
}

namespace arcwood {

/// Spawns a copy of an item form as a child of a slot object. The copy keeps the template's local
/// placement under the slot; its widgets take the slot's anchor and count their offsets from the
/// slot's own, so the item shows on its slot. The copy is named after its template: the bag
/// remembers an item by that name.
platform::ObjectRef spawnIntoSlot(const platform::Template& form, platform::Object& slot);

/// Whether a template is an item form: its copy carries an addToPlayer naming its other form.
bool isItemForm(const platform::Template& form);

}  // namespace arcwood
