/*
 * Provides two behaviours for exercising the platform. Recorder writes its hook calls into one
 * journal shared by its instances, so a test can read the order of calls across objects; its
 * fields make it spawn, fail or destroy itself at a known point. RuleKeeper declares content rules
 * that loading can be tested against, and an operation to call by name.
 */
#include "Recorder.hpp"

namespace testing_support {

// Built at first use and kept until the process ends, so entries remain from one test to the next
// unless the journal is cleared.
std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

ARCWOOD_REGISTER(Recorder);
ARCWOOD_REGISTER(RuleKeeper);

void RuleKeeper::describe(platform::Describer<RuleKeeper>& d) {
    d.field("targets", &RuleKeeper::targets)
        .field("price", &RuleKeeper::price)
        .field("prices", &RuleKeeper::prices)
        .minLength("targets", 2)
        .nonNegative("price")
        .nonNegative("prices")
        .needsSibling("Button")
        .operation("haggle", &RuleKeeper::haggle);
}

void RuleKeeper::haggle() {
    // Stops at zero, so the operation keeps the same rule that content must obey for price.
    if (price > 0) --price;
}

void Recorder::describe(platform::Describer<Recorder>& d) {
    d.field("label", &Recorder::label)
        .field("spawnOnBegin", &Recorder::spawnOnBegin)
        .field("spawnOnTick", &Recorder::spawnOnTick)
        .field("failInTick", &Recorder::failInTick)
        .field("destroySelfInTick", &Recorder::destroySelfInTick)
        .field("target", &Recorder::target)
        .runtime("ticks", &Recorder::ticks)
        .runtime("physicsTicks", &Recorder::physicsTicks)
        .runtime("contactsBegun", &Recorder::contactsBegun)
        .runtime("contactsEnded", &Recorder::contactsEnded)
        .operation("poke", &Recorder::poke);
}

// An entry joins label and hook: label "a" in a tick gives "a:tick".
void Recorder::note(const std::string& hook) { journal().push_back(label + ":" + hook); }

void Recorder::begin() {
    // Noted before the spawn, so this entry stands ahead of those from the new object.
    note("begin");
    if (spawnOnBegin.isSet())
        platform::engine().spawn(spawnOnBegin, platform::Vec3(0.0f), platform::identityRotation());
}

void Recorder::tick() {
    // Counted and noted before the failure below, so a failing tick is still recorded. The failure
    // skips the spawn and the destruction that follow.
    ++ticks;
    note("tick");
    if (failInTick) target->name = "touched";  // fails while the target is missing
    if (spawnOnTick.isSet()) {
        platform::engine().spawn(spawnOnTick, platform::Vec3(0.0f), platform::identityRotation());
        // Clearing the field limits this to one spawn; otherwise a new object would appear at each
        // tick.
        spawnOnTick = {};
    }
    if (destroySelfInTick) platform::engine().destroy(object());
}

void Recorder::physicsTick() {
    ++physicsTicks;
    note("physicsTick");
}

void Recorder::lateTick() { note("lateTick"); }

void Recorder::contactBegin(platform::Object& other) {
    ++contactsBegun;
    note("contactBegin " + other.name);
}

void Recorder::contactEnd(platform::Object& other) {
    ++contactsEnded;
    note("contactEnd " + other.name);
}

void Recorder::poke() { note("poke"); }

}  // namespace testing_support
