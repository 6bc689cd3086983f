#pragma once
#include <string>

#include "platform/content/Describe.hpp"
#include "platform/services/Adverts.hpp"

namespace arcwood {

/// A line beside the advert buttons for a player who cannot tell a greyed button from a tap that
/// missed: its label on this object says "The advert failed" for a while after the service
/// reports an error, "No advert ready yet" while the placement cannot be shown, and nothing
/// otherwise. Counted in unscaled time.
class advertNote : public platform::Behaviour, public platform::AdvertListener {
public:
    ARCWOOD_COMPONENT(advertNote);

    std::string placement = "rewardedVideo";
    float seconds = 3.0f;

    void begin() override;
    void tick() override;
    void advertError(const std::string& message) override;

private:
    float failedLeft_ = 0.0f;
};

}  // namespace arcwood
