#include "menus/codeRefusal.hpp"

#include "platform/core/Engine.hpp"
#include "platform/widgets/Button.hpp"

namespace arcwood {

ARCWOOD_REGISTER(codeRefusal);

void codeRefusal::describe(platform::Describer<codeRefusal>& d) {
    d.field("code", &codeRefusal::code)
        .field("note", &codeRefusal::note)
        .field("seconds", &codeRefusal::seconds)
        .needsSibling("Button");
}

namespace {

// The grants a code gives: the currencies and the used marks.
platform::Json grants(const heroStats& record) {
    return platform::Json::array(
        {record.money, record.jem, record.codeBeenUsed1, record.codeBeenUsed2, record.codeBeenUsed3});
}

}  // namespace

// The listener runs after the content's actions of the click, so it sees what pass did.
void codeRefusal::begin() {
    before_ = grants(*code->hs);
    object().get<platform::Button>().addListener(id(), [this] { explain(); });
}

void codeRefusal::tick() { note_.countDown(platform::time().unscaledDeltaTime); }

// Clicks come between frames: the record as the last frame left it is the record before the click.
void codeRefusal::lateTick() { before_ = grants(*code->hs); }

void codeRefusal::explain() {
    const passcode& gift = *code;
    // A grant takes an earlier refusal away.
    if (grants(*gift.hs) != before_) {
        note_.remove();
        return;
    }
    const std::string& typed = gift.code->text;
    const bool known = typed == gift.giftCode1 || typed == gift.giftCode2 || typed == gift.giftCode3;
    note_.show(note, object(), known ? "Already used" : "Unknown code", seconds);
}

}  // namespace arcwood
