#pragma once
#include "menus/vn.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The end of a dialogue: once "Next" is pressed on the last line, the ending card shows and the
/// next button hides, so the player sees that the talk is over instead of a line that stays.
/// The dialogue itself keeps its last line below the card.
class storyEnd : public platform::Behaviour {
    ARCWOOD_COMPONENT(storyEnd);

    platform::Ref<vn> talk;
    /// Shown at the end; hidden when this begins.
    platform::ObjectRef card;
    /// The dialogue's next button, hidden at the end.
    platform::ObjectRef next;

    void begin() override;
    void tick() override;
};

}  // namespace arcwood
