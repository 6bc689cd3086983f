#pragma once
#include <string>

#include "menus/trining.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Words under the training's pictures: the TextLabel of this object shows the entry of `words`
/// for the picture the training shows now, every frame.
class trainingWords : public platform::Behaviour {
    ARCWOOD_COMPONENT(trainingWords);

    platform::Ref<trining> steps;
    /// One line a picture, pictures 0 to 13.
    platform::List<std::string> words;

    void tick() override;
};

}  // namespace arcwood
