#pragma once
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The end of a stage: when the hero (tag "Player") touches the flag, the clear card shows and,
/// `cardSeconds` later, the scene of build index `nextScene` loads (the hub by default).
class endFlag : public platform::Behaviour {
    ARCWOOD_COMPONENT(endFlag);

    /// The "Stage clear" card; content saves it hidden.
    platform::ObjectRef clearCard;
    float cardSeconds = 2.0f;
    int nextScene = 0;

    void tick() override;
    void contactBegin(platform::Object& other) override;

private:
    bool reached = false;
    float shownFor = 0.0f;
};

}  // namespace arcwood
