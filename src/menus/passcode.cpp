/*
 * Toggles the code field and turns typed text into money and jems on the heroStats record. A pass
 * reads the text once, then runs three separate checks, each guarded by its own used flag on that
 * record rather than in this component.
 */
#include "menus/passcode.hpp"

#include "hero/recordMath.hpp"

namespace arcwood {

ARCWOOD_REGISTER(passcode);

void passcode::describe(platform::Describer<passcode>& d) {
    d.field("hs", &passcode::hs)
        .field("inPutFiled", &passcode::inPutFiled)
        .field("CorO", &passcode::CorO)
        .field("code", &passcode::code)
        .field("giftCode1", &passcode::giftCode1)
        .field("giftCode2", &passcode::giftCode2)
        .field("giftCode3", &passcode::giftCode3)
        .runtime("pcode", &passcode::pcode)
        // An empty code would match an empty field.
        .minLength("giftCode1", 1)
        .minLength("giftCode2", 1)
        .minLength("giftCode3", 1)
        .operation("openInPutFiled", &passcode::openInPutFiled)
        .operation("pass", &passcode::pass);
}

void passcode::openInPutFiled() {
    // The remembered state decides, not the field's activation, which content may have changed.
    inPutFiled->setActive(!CorO);
    CorO = !CorO;
}

void passcode::pass() {
    pcode = code->text;
    heroStats& record = *hs;
    // The flag is set together with the grant, so a repeated pass skips the block. The checks are
    // not chained with else: if two codes were the same text, one pass would grant both, 500 + 800
    // money.
    if (!record.codeBeenUsed1 && pcode == giftCode1) {
        record.codeBeenUsed1 = true;
        record.money = addSaturating(record.money, 500);
        record.jem = addSaturating(record.jem, 50);
    }
    if (!record.codeBeenUsed2 && pcode == giftCode2) {
        record.codeBeenUsed2 = true;
        record.money = addSaturating(record.money, 800);
        record.jem = addSaturating(record.jem, 80);
    }
    if (!record.codeBeenUsed3 && pcode == giftCode3) {
        record.codeBeenUsed3 = true;
        record.money = addSaturating(record.money, 1000);
        record.jem = addSaturating(record.jem, 100);
    }
}

}  // namespace arcwood
