#include "economy/refusalNote.hpp"

#include "platform/core/Engine.hpp"
#include "platform/widgets/Button.hpp"

namespace arcwood {

ARCWOOD_REGISTER(refusalNote);

void refusalNote::describe(platform::Describer<refusalNote>& d) {
    d.field("hs", &refusalNote::hs)
        .field("note", &refusalNote::note)
        .field("seconds", &refusalNote::seconds)
        .field("bag", &refusalNote::bag)
        .field("held", &refusalNote::held)
        .field("heldLimit", &refusalNote::heldLimit)
        .needsSibling("Button");
}

namespace {

// Every field of the record: a purchase that went through changes at least one.
platform::Json everyField(const heroStats& record) {
    platform::Json all = platform::Json::object();
    for (const platform::FieldInfo& f : record.classInfo().fields) all[f.name] = f.save(record);
    return all;
}

}  // namespace

// The listener runs after the content's actions of the click, so it sees what they did.
void refusalNote::begin() {
    before_ = everyField(*hs);
    object().get<platform::Button>().addListener(id(), [this] { explain(); });
}

void refusalNote::tick() { note_.countDown(platform::time().unscaledDeltaTime); }

// Clicks come between frames: the record as the last frame left it is the record before the click.
void refusalNote::lateTick() { before_ = everyField(*hs); }

void refusalNote::explain() {
    // A purchase that went through takes an earlier refusal away.
    if (everyField(*hs) != before_) {
        note_.remove();
        return;
    }
    note_.show(note, object(), noSpace() ? "No space" : "Not enough coins", seconds);
}

bool refusalNote::noSpace() const {
    if (const Inventory1* inventory = bag.tryGet(); inventory && inventory->firstFreeBagIndex() < 0) return true;
    if (held.empty()) return false;
    const platform::FieldInfo* count = hs->classInfo().field(held);
    if (!count) throw platform::MissingReferenceError("heroStats has no field '" + held + "'");
    const platform::Json value = count->save(*hs);
    return value.is_number() && value.get<double>() >= heldLimit;
}

}  // namespace arcwood
