#pragma once
#include "hero/heroStats.hpp"
#include "platform/content/Describe.hpp"

namespace arcwood {

/// Turns the process-wide pending advert rewards into record changes on its next tick, in the
/// order coin, jem, healthPotion, manaPotion. Any code may raise a flag; the game raises none.
class addingWithAds : public platform::Behaviour {
    ARCWOOD_COMPONENT(addingWithAds);

    platform::Ref<heroStats> hs;
    static inline bool coin = false;
    static inline bool jem = false;
    static inline bool healthPotion = false;
    static inline bool manaPotion = false;

    void tick() override;

private:
    /// Grants one pending reward and lowers its flag; without a record the flag stays raised.
    template <class Grant>
    void grantPending(bool& flag, Grant grant);
};

}  // namespace arcwood
