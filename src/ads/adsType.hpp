#pragma once
#include <cstdint>

#include "platform/content/Describe.hpp"

namespace arcwood {

/// Shows one advert offer drawn at random: the menu panel with one of the offer panels 1 to 4.
/// The draw table lists offer indexes; its entries 1 onward are drawn with equal chance, so an
/// offer listed twice comes twice as often. Offer 0 and table entry 0 are never used.
class adsType : public platform::Behaviour {
    ARCWOOD_COMPONENT(adsType);

    platform::ObjectRef adsMenu;
    /// At least five entries; 1 to 4 are the offers.
    platform::List<platform::ObjectRef> ads;
    /// At least two entries; each drawn one holds the offer to show.
    platform::List<std::int32_t> rondsNum;
    /// The table index drawn by the last adsGenrat.
    std::int32_t number = 0;

    void begin() override;
    /// Draws an offer and shows it with the menu; earlier offers stay as they were.
    void adsGenrat();
    /// Hides the menu and the four offers.
    void clousAdsMenu();

private:
    void hideAll(const char* operation);
    void setShown(const platform::ObjectRef& panel, bool shown, const char* operation);
};

}  // namespace arcwood
