#include "ads/adsCallback.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GuardedStep.hpp"

namespace arcwood {

namespace {

const char* const placement = "rewardedVideo";

}  // namespace

void adsCallback::ShowRewardedAd() {
    platform::Adverts& service = platform::engine().adverts();
    if (!service.isReady(placement)) return;
    service.show(placement, *this, [this](platform::AdvertResult r) { showResult(r); });
}

// The line is written before the grant, so a missing record still leaves it in the log.
void adsCallback::showResult(platform::AdvertResult result) {
    platform::Log& log = platform::engine().log;
    switch (result) {
        case platform::AdvertResult::Failed: log.error("The ad failed to be shown."); return;
        case platform::AdvertResult::Skipped: log.info("The ad was skipped before reaching the end."); return;
        case platform::AdvertResult::Finished:
            log.info("The ad was successfully shown.");
            platform::runGuardedStep(*this, "ShowRewardedAd", [&] { grant(*hs); });
            return;
    }
}

}  // namespace arcwood
