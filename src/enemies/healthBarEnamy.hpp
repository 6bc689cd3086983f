#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// A bar whose horizontal scale is the shared snake health itself (no division by a maximum).
class healthBarEnamy : public platform::Behaviour {
    ARCWOOD_COMPONENT(healthBarEnamy);

    void begin() override;
    void tick() override;

private:
    platform::Vec3 localScale{1.0f};
};

}  // namespace arcwood
