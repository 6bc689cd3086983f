#pragma once
#include <string>

#include "platform/content/Describe.hpp"
#include "platform/widgets/Image.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

/// A dialogue scene: every frame shows the speaker's name, the spoken line and the right and left
/// character pictures of line `sceneNum`; a button calls `numUp` for the next line. Past the last
/// line the display keeps the last line that could be shown.
class vn : public platform::Behaviour {
    ARCWOOD_COMPONENT(vn);

    int sceneNum = 0;
    platform::List<std::string> nameText;
    /// A line may hold line breaks; they show as line breaks.
    platform::List<std::string> talkerText;
    platform::List<std::string> chrecterImageRight;
    platform::List<std::string> chrecterImageLeft;
    /// Kept for the scene's wiring; the background is set by content and never changed here.
    platform::List<std::string> backGroundImage;
    platform::Ref<platform::TextLabel> nameOfTalker;
    platform::Ref<platform::TextLabel> talking;
    platform::Ref<platform::Image> chrecterRight;
    platform::Ref<platform::Image> chrecterLeft;
    /// Kept for the scene's wiring, like `backGroundImage`.
    platform::Ref<platform::Image> chrecterBackGround;

    void tick() override;
    /// Moves to the next line.
    void numUp();
};

}  // namespace arcwood
