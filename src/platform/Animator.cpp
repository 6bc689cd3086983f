/*
 * Reads named animation parameters without creating them: the getters use find instead of
 * operator[], so a name that was never set gives 0, false or a count of 0 and leaves the maps
 * unchanged.
 */
#include "platform/Animator.hpp"

namespace platform {

ARCWOOD_REGISTER(Animator);

void Animator::describe(Describer<Animator>& d) {
    d.runtime("floats", &Animator::floats_).runtime("bools", &Animator::bools_).runtime("triggers", &Animator::triggers_);
}

float Animator::getFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

int Animator::triggerCount(const std::string& name) const {
    auto it = triggers_.find(name);
    return it == triggers_.end() ? 0 : it->second;
}

}  // namespace platform
