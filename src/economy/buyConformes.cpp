/*
 * Puts a message into the shared label, shows the toast object and hides it again once the
 * countdown has run out. `begin` has to run before a message can be shown, since it binds the
 * label.
 */
#include "economy/buyConformes.hpp"

#include "platform/core/Engine.hpp"

namespace arcwood {

ARCWOOD_REGISTER(buyConformes);

void buyConformes::describe(platform::Describer<buyConformes>& d) {
    d.field("confiem", &buyConformes::confiem)
        .field("timer", &buyConformes::timer)
        .operation("PotionBuy", &buyConformes::PotionBuy)
        .operation("WaponBuy", &buyConformes::WaponBuy)
        .statik("text", &buyConformes::text);
}

namespace {

constexpr float showSeconds = 1.0f;

}  // namespace

void buyConformes::begin() {
    // An object without a label leaves the toast with none: its messages then fail, as they would.
    const platform::TextLabel* own = object().find<platform::TextLabel>();
    text = own ? platform::refTo(*own) : platform::Ref<platform::TextLabel>();
    confiem->setActive(false);
}

void buyConformes::tick() {
    timer -= platform::time().deltaTime;
    if (timer <= 0.0f) confiem->setActive(false);
}

void buyConformes::PotionBuy() { show("+1 Potion"); }

void buyConformes::WaponBuy() { show("+ 1 New Wapon"); }

void buyConformes::show(const char* message) {
    // Both references are resolved before anything changes, so a missing one leaves text,
    // visibility and timer as they were.
    platform::TextLabel& label = text.get();
    platform::Object& toast = confiem.get();
    label.text = message;
    toast.setActive(true);
    // A second message within the second starts the full time again.
    timer = showSeconds;
}

}  // namespace arcwood
