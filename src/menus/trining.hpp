#pragma once
#include <string>

#include "platform/content/Describe.hpp"
#include "platform/widgets/Image.hpp"

namespace arcwood {

/// The training sequence: every frame shows picture `sceneNum`; at the first frame on picture 13
/// the training panel closes and the sequence goes back to picture 0 for its next showing.
class trining : public platform::Behaviour {
    ARCWOOD_COMPONENT(trining);

    int sceneNum = 0;
    /// The training panel.
    platform::ObjectRef triningEnding;
    /// One picture a step, steps 0 to 13.
    platform::List<std::string> chrecterImageRight;
    platform::Ref<platform::Image> chrecterRight;

    void tick() override;
    /// Moves to the next picture.
    void numUp();

    /// The step whose first frame ends the sequence.
    static constexpr int lastStep = 13;
};

}  // namespace arcwood
