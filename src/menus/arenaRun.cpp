/*
 * Takes an arena through fighting, gathering and done. Each tick first notes how the money changed
 * and then moves the phase on: fighting ends when `finish` is active, gathering when no coins are
 * left or its time is up. complete() then pays the bonus, rates the run, fills the card and
 * records the clear. Points and coins are measured from values taken on the first tick, so only
 * what is gained in this run counts.
 */
#include "menus/arenaRun.hpp"

#include <algorithm>
#include <string>

#include "control/coinsMagnet.hpp"
#include "enemies/killPoints.hpp"
#include "enemies/point.hpp"
#include "hero/health.hpp"
#include "hero/recordMath.hpp"
#include "menus/campaignProgress.hpp"
#include "platform/core/Engine.hpp"
#include "platform/services/ProgressStore.hpp"

namespace arcwood {

ARCWOOD_REGISTER(arenaRun);

void arenaRun::describe(platform::Describer<arenaRun>& d) {
    d.field("hs", &arenaRun::hs)
        .field("arena", &arenaRun::arena)
        .field("nextScene", &arenaRun::nextScene)
        .field("clearBonus", &arenaRun::clearBonus)
        .field("parTime", &arenaRun::parTime)
        .field("finish", &arenaRun::finish)
        .field("card", &arenaRun::card)
        .field("pointsLabel", &arenaRun::pointsLabel)
        .field("coinsLabel", &arenaRun::coinsLabel)
        .field("stars", &arenaRun::stars)
        .field("litColor", &arenaRun::litColor)
        .field("dimColor", &arenaRun::dimColor)
        .field("nextButton", &arenaRun::nextButton)
        .field("coinSpeed", &arenaRun::coinSpeed)
        .field("gatherSeconds", &arenaRun::gatherSeconds)
        .field("titleLabel", &arenaRun::titleLabel)
        .field("goalLabel", &arenaRun::goalLabel)
        .field("title", &arenaRun::title)
        .field("goal", &arenaRun::goal)
        .nonNegative("clearBonus")
        .nonNegative("coinSpeed")
        .nonNegative("gatherSeconds")
        .minLength("stars", 3)
        .runtime("started", &arenaRun::started)
        .runtime("phase", &arenaRun::phase)
        .runtime("startPoints", &arenaRun::startPoints)
        .runtime("lastMoney", &arenaRun::lastMoney)
        .runtime("earned", &arenaRun::earned)
        .runtime("elapsed", &arenaRun::elapsed)
        .runtime("gatherLeft", &arenaRun::gatherLeft)
        .runtime("fell", &arenaRun::fell)
        .operation("toNext", &arenaRun::toNext)
        .operation("again", &arenaRun::again);
}

void arenaRun::begin() {
    if (!title.empty()) titleLabel->text = title;
    if (!goal.empty()) goalLabel->text = goal;
}

// Both counters are summed, so points still waiting in killPoints::pending count when the card is
// filled.
std::int32_t arenaRun::pointsNow() const { return addSaturating(point::pointcou, killPoints::pending); }

// The record is read by heroStats' own begin, whose order against this one is not fixed: the
// first tick sees it loaded.
void arenaRun::startOnce() {
    if (started) return;
    started = true;
    startPoints = pointsNow();
    lastMoney = hs->money;
}

// Coins gathered count; money spent (potions bought in the arena) does not take them back.
void arenaRun::noteMoney() {
    const std::int32_t money = hs->money;
    // Only rises count: 50 to 80 adds 30, 80 to 60 adds nothing, and a later 70 adds 10 because
    // lastMoney followed the drop. The 64-bit difference cannot overflow.
    if (money > lastMoney) earned = addSaturating(earned, static_cast<std::int64_t>(money) - lastMoney);
    lastMoney = money;
}

void arenaRun::tick() {
    startOnce();
    noteMoney();
    // Stops here once the card is up, so the bonus is paid and the clear recorded only once per
    // run.
    if (phase == 2) return;
    // Stays set even if the hero is healed later, and is also checked while the coins fly in.
    if (health::HP <= 0.0f) fell = true;
    if (phase == 0) {
        // Only fighting time is counted; gathering coins does not use up `parTime`.
        elapsed += platform::time().deltaTime;
        if (!finish->activeInHierarchy()) return;
        phase = 1;
        gatherLeft = gatherSeconds;
    }
    // Reached in the same tick that `finish` comes on, so an arena without loose coins shows its
    // card at once.
    gather();
}

namespace {

// Walks the tree below an object, skipping inactive branches, and counts the "money" objects that
// have a coinsMagnet. A coin without one could not be sped up, so it does not hold back the card.
int hurryCoins(platform::Object& o, float speed) {
    if (!o.activeInHierarchy()) return 0;
    int found = 0;
    if (o.tag == "money" && !o.isDestroyed()) {
        if (auto* magnet = o.find<coinsMagnet>()) {
            // Taking the larger speed never slows a faster coin and makes repeating this every
            // tick harmless.
            magnet->moveSpeed = std::max(magnet->moveSpeed, speed);
            ++found;
        }
    }
    for (int i = 0; i < o.childCount(); ++i) found += hurryCoins(o.child(i), speed);
    return found;
}

}  // namespace

void arenaRun::gather() {
    platform::Engine& e = platform::engine();
    int coins = 0;
    for (platform::SlotId id : e.roots())
        if (platform::Object* o = e.resolveObject(id)) coins += hurryCoins(*o, coinSpeed);
    gatherLeft -= platform::time().deltaTime;
    // The time limit brings the card up even if some coin never reaches the hero.
    if (coins == 0 || gatherLeft <= 0.0f) complete();
}

void arenaRun::complete() {
    phase = 2;
    hs->money = addSaturating(hs->money, clearBonus);
    // Noted straight after the payment, so `earned` includes the bonus before the label is written
    // and the next tick does not count it again.
    noteMoney();
    const std::int32_t points = std::max(0, pointsNow() - startPoints);
    // With parTime 120 and no fall, 95 seconds gives 3 stars and 130 gives 2; after a fall it is 1
    // whatever the time.
    const int starCount = 1 + (fell ? 0 : 1) + (!fell && elapsed <= parTime ? 1 : 0);
    pointsLabel->text = "Points: " + std::to_string(points);
    coinsLabel->text = "Coins: " + std::to_string(earned) + " (clear bonus " + std::to_string(clearBonus) + ")";
    for (int i = 0; i < stars.size(); ++i) stars[i]->color = i < starCount ? litColor : dimColor;
    nextButton->setActive(nextScene > 0);
    card->setActive(true);
    if (!recordClear(platform::engine().progress(), arena, points, starCount))
        platform::engine().log.error("The campaign's progress could not be written to " +
                                     platform::engine().progress().path() + "; it is kept for the next change.");
}

void arenaRun::toNext() {
    // Does nothing before the clear is complete or when there is no next arena.
    if (phase == 2 && nextScene > 0) platform::engine().requestSceneLoad(nextScene);
}

void arenaRun::again() { platform::engine().requestSceneLoad(platform::engine().sceneIndex()); }

}  // namespace arcwood
