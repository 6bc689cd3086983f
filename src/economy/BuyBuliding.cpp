#include "economy/BuyBuliding.hpp"

#include "economy/boughtBuildings.hpp"
#include "enemies/enemyLookup.hpp"
#include "hero/recordMath.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GuardedStep.hpp"

namespace arcwood {

ARCWOOD_REGISTER(BuyBuliding);

void BuyBuliding::describe(platform::Describer<BuyBuliding>& d) {
    d.field("hs", &BuyBuliding::hs)
        .field("herostatObject", &BuyBuliding::herostatObject)
        .field("buyConferm", &BuyBuliding::buyConferm)
        .field("noMoney", &BuyBuliding::noMoney)
        .field("cost", &BuyBuliding::cost)
        .minLength("cost", 2)
        .nonNegative("cost")
        .field("buldingPlace", &BuyBuliding::buldingPlace)
        .field("bulidingType", &BuyBuliding::bulidingType)
        .minLength("bulidingType", 2)
        .operation("buldingSpown0", &BuyBuliding::buldingSpown0)
        .operation("buldingSpown1", &BuyBuliding::buldingSpown1);
}

void BuyBuliding::begin() {
    // Without a record the purchases fail, but what was bought before still stands.
    platform::runGuardedStep(*this, "begin", [&] { findHeroRecord(herostatObject, hs); });
    // A kind this shop does not sell (a changed scene, an edited file) is passed over.
    for (int kind : boughtBuildings(platform::engine().sceneIndex()))
        if (kind < bulidingType.size()) platform::runGuardedStep(*this, "begin", [&] { place(kind); });
}

void BuyBuliding::buldingSpown0() { buy(0); }
void BuyBuliding::buldingSpown1() { buy(1); }

void BuyBuliding::buy(int kind) {
    heroStats& record = hs.get();
    const std::int32_t price = cost[kind];
    if (record.money < price) {
        noMoney->play();
        return;
    }
    // Template and place are checked before the money goes, so a missing one charges nothing.
    bulidingType[kind].desc();
    buldingPlace.get();
    buyConferm->play();
    record.money = addSaturating(record.money, -static_cast<std::int64_t>(price));
    place(kind);
    recordBoughtBuilding(platform::engine().sceneIndex(), kind);
}

void BuyBuliding::place(int kind) {
    // No rotation: the template's own orientation.
    platform::engine().spawn(bulidingType[kind], buldingPlace->position(), platform::identityRotation());
}

}  // namespace arcwood
