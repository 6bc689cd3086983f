#include "ads/adsListener.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GuardedStep.hpp"

namespace arcwood {

// The readiness is asked before the service starts, so in the first scene that starts it the
// button begins greyed and advertReady enables it.
void adsListener::begin() {
    if (auto* b = object().find<platform::Button>()) myButton = platform::refTo(*b);
    platform::Adverts& service = platform::engine().adverts();
    platform::runGuardedStep(*this, "begin", [&] { myButton->interactable = service.isReady(myPlacementId); });
    if (platform::Button* b = myButton.tryGet()) b->addListener(id(), [this] { ShowRewardedVideo(); });
    service.addListener(*this);
    service.initialise(gameId, true);
}

void adsListener::ShowRewardedVideo() { platform::engine().adverts().show(*this, myPlacementId); }

void adsListener::advertReady(const std::string& placementId) {
    if (placementId != myPlacementId) return;
    if (platform::Button* b = myButton.tryGet()) b->interactable = true;
}

// Whatever placement the show named: the service tells only the button that started it.
void adsListener::advertFinished(const std::string& /*placementId*/, platform::AdvertResult result) {
    if (result == platform::AdvertResult::Finished) grantReward();
}

}  // namespace arcwood
