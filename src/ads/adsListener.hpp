#pragma once
#include <string>

#include "platform/services/Adverts.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The advert buttons that listen to the advertising service (adsBesic, adsHealthAdd, adsManaAdd,
/// adsSpeedAdd): each starts the service, enables its button once its placement is ready, and
/// grants its member's reward for every finished show it hears of. Needs a Button on its object.
class adsListener : public platform::Behaviour, public platform::AdvertListener {
public:
    /// The advertising service's game identifier; the one advert template gives all four the same.
    std::string gameId;
    /// The placement this button shows and waits for.
    std::string myPlacementId = "rewardedVideo";

    void begin() override;
    void advertReady(const std::string& placementId) override;
    void advertFinished(const std::string& placementId, platform::AdvertResult result) override;

protected:
    /// The fields every member describes, under its own class name.
    template <class C>
    static void describeListener(platform::Describer<C>& d) {
        d.template field<std::string>("gameId", &adsListener::gameId)
            .template field<std::string>("myPlacementId", &adsListener::myPlacementId)
            .template runtime<platform::Ref<platform::Button>>("myButton", &adsListener::myButton)
            .needsSibling("Button");
    }
    /// This member's reward for a finished show.
    virtual void grantReward() = 0;

private:
    /// Called only by the button's click listener: no readiness check, the service refuses instead.
    void ShowRewardedVideo();

    platform::Ref<platform::Button> myButton;
};

}  // namespace arcwood
