#pragma once
#include <cstdint>
#include <string>

#include "platform/content/Describe.hpp"

namespace platform::demo {

/// Demo behaviour: collects (destroys) objects with a given tag that touch it and counts them.
class DemoCollector : public Behaviour {
    ARCWOOD_COMPONENT(DemoCollector);

    std::string collects = "gem";
    std::int32_t collected = 0;

    void contactBegin(Object& other) override;
};

}  // namespace platform::demo
