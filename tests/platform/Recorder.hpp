#pragma once
// Test behaviours that record the hooks they receive, in one shared journal.
#include <string>
#include <vector>

#include "platform/content/Describe.hpp"
#include "platform/core/Engine.hpp"

namespace testing_support {

/// The journal of hook calls, "name:hook", in call order.
std::vector<std::string>& journal();

/// Records every hook; can spawn, destroy or fail on request.
class Recorder : public platform::Behaviour {
    ARCWOOD_COMPONENT(Recorder);

    std::string label;
    platform::Template spawnOnBegin;
    platform::Template spawnOnTick;
    bool failInTick = false;
    bool destroySelfInTick = false;
    platform::ObjectRef target;
    int ticks = 0;
    int physicsTicks = 0;
    int contactsBegun = 0;
    int contactsEnded = 0;

    void begin() override;
    void tick() override;
    void physicsTick() override;
    void lateTick() override;
    void contactBegin(platform::Object& other) override;
    void contactEnd(platform::Object& other) override;
    void poke();

private:
    void note(const std::string& hook);
};

/// A behaviour whose description states content rules: at least two targets, prices of 0 or
/// more, and a Button beside it.
class RuleKeeper : public platform::Behaviour {
    ARCWOOD_COMPONENT(RuleKeeper);

    platform::List<platform::ObjectRef> targets;
    int price = 0;
    platform::List<int> prices;

    /// Lowers the price by one while it is above 0.
    void haggle();
};

}  // namespace testing_support
