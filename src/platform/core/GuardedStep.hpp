#pragma once
#include "platform/core/Engine.hpp"
#include "platform/core/Errors.hpp"

namespace platform {

/// Runs one step of a hook so that a missing reference fails only that step: the error is logged
/// once (per behaviour, hook and message) and the hook goes on with its next step.
template <class Step>
void runGuardedStep(const Behaviour& self, const char* hook, Step step) {
    try {
        step();
    } catch (const MissingReferenceError& e) {
        Engine::of(self.object()).reportHookError(self, hook, e.what());
    }
}

}  // namespace platform
