#pragma once
#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The store's marks of the equipped weapons: of each set, only the mark of the equipped weapon
/// is shown.
class equipMarks : public platform::Behaviour {
    ARCWOOD_COMPONENT(equipMarks);

    platform::Ref<heroStats> hs;
    /// One mark per primary weapon 0 to 3.
    platform::List<platform::ObjectRef> primaryMarks;
    /// One mark per secondary weapon 0 to 3.
    platform::List<platform::ObjectRef> secondaryMarks;

    void tick() override;
};

}  // namespace arcwood
