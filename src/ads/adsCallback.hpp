#pragma once
#include "hero/heroStats.hpp"
#include "platform/services/Adverts.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// The advert operations that show "rewardedVideo" with their own result handler (adsCoin, adsJem,
/// adsHpPotion, adsMpPotion): the result is logged, and a video watched to the end adds the
/// member's reward to the record. They rely on an advert button having started the service.
class adsCallback : public platform::Behaviour {
public:
    platform::Ref<heroStats> hs;

    /// Shows the advert when it is ready; otherwise does nothing.
    void ShowRewardedAd();

protected:
    template <class C>
    static void describeCallback(platform::Describer<C>& d) {
        d.template field<platform::Ref<heroStats>>("hs", &adsCallback::hs)
            .operation("ShowRewardedAd", &adsCallback::ShowRewardedAd);
    }
    /// Adds this member's reward to the record.
    virtual void grant(heroStats& stats) = 0;

private:
    void showResult(platform::AdvertResult result);
};

}  // namespace arcwood
