/*
 * Each tick tests four process-wide flags in turn and, for a raised one, adds a fixed reward to
 * the record behind hs. A flag holds no count, so raising it twice before a tick grants one
 * reward.
 */
#include "ads/addingWithAds.hpp"

#include "hero/recordMath.hpp"
#include "platform/core/GuardedStep.hpp"

namespace arcwood {

ARCWOOD_REGISTER(addingWithAds);

void addingWithAds::describe(platform::Describer<addingWithAds>& d) {
    d.field("hs", &addingWithAds::hs)
        .statik("coin", &addingWithAds::coin)
        .statik("jem", &addingWithAds::jem)
        .statik("healthPotion", &addingWithAds::healthPotion)
        .statik("manaPotion", &addingWithAds::manaPotion);
}

template <class Grant>
void addingWithAds::grantPending(bool& flag, Grant grant) {
    if (!flag) return;
    platform::runGuardedStep(*this, "tick", [&] {
        // The grant comes first: if it fails, the flag stays raised and the next tick tries again.
        grant(*hs);
        flag = false;
    });
}

void addingWithAds::tick() {
    grantPending(coin, [](heroStats& s) { s.money = addSaturating(s.money, 100); });
    grantPending(jem, [](heroStats& s) { s.jem = addSaturating(s.jem, 5); });
    grantPending(healthPotion, [](heroStats& s) { s.potionHP = addSaturating(s.potionHP, 1); });
    grantPending(manaPotion, [](heroStats& s) { s.potionMP = addSaturating(s.potionMP, 1); });
}

}  // namespace arcwood
