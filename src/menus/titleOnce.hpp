#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The hub's title card shows only at the first start of the process: once it has been shown,
/// every later load of the hub hides it in `begin`.
class titleOnce : public platform::Behaviour {
    ARCWOOD_COMPONENT(titleOnce);

    /// Whether the title card has been shown since the process started.
    static inline bool shown = false;

    void begin() override;
};

}  // namespace arcwood
