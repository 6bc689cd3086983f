#pragma once
#include <string>

#include "platform/content/Describe.hpp"

namespace arcwood {

/// Shows a panel the first time its scene starts on this device (the training on the first
/// arena visit). The visit is remembered in a section of the progress file, not in the hero's save.
class firstVisit : public platform::Behaviour {
    ARCWOOD_COMPONENT(firstVisit);

    /// The panel shown on the first visit; content saves it hidden.
    platform::ObjectRef panel;
    /// The progress file's section that remembers the visit.
    std::string section;

    void begin() override;
};

}  // namespace arcwood
