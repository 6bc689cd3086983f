#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Keeps this object over its target at its own depth, with the view of a Camera beside it.
class follow : public platform::Behaviour {
    ARCWOOD_COMPONENT(follow);

    platform::ObjectRef target;

    void begin() override;
    void tick() override;

private:
    platform::ObjectRef t;
};

}  // namespace arcwood
