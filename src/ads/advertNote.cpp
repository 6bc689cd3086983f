/*
 * Chooses the label's text afresh each tick from a countdown and the advert service's state;
 * advertError only restarts the countdown, and the next tick shows it.
 */
#include "ads/advertNote.hpp"

#include "platform/core/Engine.hpp"
#include "platform/widgets/TextLabel.hpp"

namespace arcwood {

ARCWOOD_REGISTER(advertNote);

void advertNote::describe(platform::Describer<advertNote>& d) {
    d.field("placement", &advertNote::placement)
        .field("seconds", &advertNote::seconds)
        .runtime("failedLeft", &advertNote::failedLeft_)
        .needsSibling("TextLabel");
}

void advertNote::begin() { platform::engine().adverts().addListener(*this); }

void advertNote::tick() {
    platform::Engine& e = platform::engine();
    // Counts down before the test: with 3 seconds and ticks of 0.5, the sixth tick already drops
    // the failure line.
    if (failedLeft_ > 0.0f) failedLeft_ -= e.time.unscaledDeltaTime;
    const char* line = "";
    if (failedLeft_ > 0.0f)
        line = "The advert failed";
    else if (!e.adverts().showing() && !e.adverts().isReady(placement))
        line = "No advert ready yet";
    object().get<platform::TextLabel>().text = line;
}

void advertNote::advertError(const std::string& /*message*/) { failedLeft_ = seconds; }

}  // namespace arcwood
