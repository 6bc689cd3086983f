#pragma once
#include <string>

#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"
#include "platform/widgets/InputField.hpp"

namespace arcwood {

/// Gift codes: opens and closes the code field and checks the typed text against the three
/// codes. Each code grants its money and jems once per save file; wrong, used or empty text
/// grants nothing, silently.
class passcode : public platform::Behaviour {
    ARCWOOD_COMPONENT(passcode);

    platform::Ref<heroStats> hs;
    /// The object holding the field, shown and hidden by openInPutFiled.
    platform::ObjectRef inPutFiled;
    /// Whether openInPutFiled last opened the field.
    bool CorO = false;
    platform::Ref<platform::InputField> code;
    /// The three gift codes: settings of the game's content, compared letter for letter.
    std::string giftCode1;
    std::string giftCode2;
    std::string giftCode3;

    /// Shows the field when it was last closed, hides it when it was last opened.
    void openInPutFiled();
    /// Takes the typed text and grants every unused code it equals.
    void pass();

private:
    /// The text taken from the field by the last pass.
    std::string pcode;
};

}  // namespace arcwood
