#pragma once
#include <string>

#include "menus/nearNote.hpp"
#include "menus/passcode.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Beside the gift code's redeem Button: tells why a code granted nothing. After the click's
/// actions it compares the record's grants with those the last frame left; when the click granted
/// nothing, a message shows under the button for a while: "Already used" for one of the codes,
/// otherwise "Unknown code".
class codeRefusal : public platform::Behaviour {
    ARCWOOD_COMPONENT(codeRefusal);

    platform::Ref<passcode> code;
    /// The message's label, spawned under the button; its offsets count from the button.
    platform::Template note;
    float seconds = 2.0f;

    void begin() override;
    void tick() override;
    void lateTick() override;
    std::string shown() const { return note_.shown(); }

private:
    /// Shows why the code granted nothing; nothing after a grant.
    void explain();
    platform::Json before_;
    nearNote note_;
};

}  // namespace arcwood
