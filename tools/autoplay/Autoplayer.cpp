/*
 * Decides what a simulated player taps and how it holds the stick in each frame, and returns that
 * as Moves for the caller to apply. Menus come first and can take the whole frame. Otherwise
 * decide walks the active objects into a View of the hero, enemies, hazards and coins, then either
 * drinks a potion or fights. A frame counter paces drinks, weapon swaps and changes of circling
 * side, so decide must be called once a frame. The random choices come from one seeded generator.
 */
#include "Autoplayer.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "control/aimAssist.hpp"
#include "control/obgectDestroer.hpp"
#include "hero/health.hpp"
#include "hero/heroStats.hpp"
#include "hero/mana.hpp"
#include "platform/core/Engine.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/widgets/Button.hpp"

namespace autoplay {

namespace {

using platform::Object;
using platform::Vec2;

// The player wants the secondary weapon from this much mana upward and the primary below it.
constexpr float secondaryMana = 10.0f;
// Facing within this angle of the target, the aim assist's cone holds the gun on it.
constexpr float aimTolerance = 0.5f;
// An enemy at this distance or beyond cannot become the target, but it can still be walked toward.
constexpr float sightRange = 11.0f;
// A share of maxHealth, not a number of points.
constexpr float lowHealth = 0.35f;

// Visits parents before children and siblings in order, using a stack instead of recursion. Lists
// are pushed in reverse so that their first entry is popped first: roots A and B, with C under A,
// give A, C, B. An inactive object is skipped together with everything below it.
void forEachObject(const platform::Engine& engine, const std::function<void(const Object&)>& f) {
    std::vector<platform::SlotId> pending(engine.roots().rbegin(), engine.roots().rend());
    while (!pending.empty()) {
        const Object* o = engine.resolveObject(pending.back());
        pending.pop_back();
        if (!o || o->isDestroyed() || !o->activeInHierarchy()) continue;
        f(*o);
        pending.insert(pending.end(), o->childIds().rbegin(), o->childIds().rend());
    }
}

// Names must match exactly, and an empty list matches nothing, so without known enemy kinds there
// are no enemies.
bool carriesLive(const Object& o, const std::vector<std::string>& classes) {
    for (const auto& c : o.components())
        if (c->isLive() && std::find(classes.begin(), classes.end(), c->classInfo().name) != classes.end()) return true;
    return false;
}

bool isLive(const platform::Engine& engine, const std::string& path) {
    const Object* o = engine.findByPath(path);
    return o && o->activeInHierarchy();
}

// A missing object, one without a Button, or a Button that is not live or is greyed all count as
// not tappable.
bool canTap(const platform::Engine& engine, const std::string& path) {
    const Object* o = engine.findByPath(path);
    if (!o) return false;
    const auto* b = o->find<platform::Button>();
    return b && b->isLive() && b->interactable;
}

// The unit vector along `v`, or none for a vector too short to have a direction.
Vec2 unit(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-4f ? v / length : Vec2(0.0f);
}

// A stick direction that only moves: one axis at a time, so the hero keeps its facing.
Vec2 straight(Vec2 d) {
    if (glm::length(d) < 1e-3f) return Vec2(0.0f);
    // The longer axis wins and a tie goes to the horizontal: (3, -4) gives (0, -1) and (3, 3)
    // gives (1, 0).
    return std::abs(d.x) >= std::abs(d.y) ? Vec2(d.x > 0 ? 1.0f : -1.0f, 0.0f) : Vec2(0.0f, d.y > 0 ? 1.0f : -1.0f);
}

// A stick direction that turns the hero toward `d`: both axes held, as a diagonal push does.
Vec2 turning(Vec2 d, float strength) {
    Vec2 u = unit(d) * strength;
    // Neither axis may fall below this share, or a straight target would release one of them.
    // Toward (0, 5) at strength 0.4, x is raised from 0 to 0.06 and y stays 0.4.
    const float least = 0.15f * strength;
    if (std::abs(u.x) < least) u.x = u.x < 0 ? -least : least;
    if (std::abs(u.y) < least) u.y = u.y < 0 ? -least : least;
    return u;
}

}  // namespace

// Built anew for each decision. Its pointers refer to the engine's objects and must not be kept
// past that call.
struct Autoplayer::View {
    const Object* hero = nullptr;
    Vec2 at{0.0f};
    Vec2 facing{0.0f, 1.0f};
    const Object* target = nullptr;  // the nearest enemy in sight
    // Starts beyond any real distance so that the first candidate is taken.
    float targetDistance = 1e9f;
    // Ignores range and walls; it gives the hero somewhere to walk when no enemy is in sight.
    const Object* nearestAnywhere = nullptr;
    std::vector<Vec2> enemies;
    std::vector<Vec2> hazards;
    const Object* coin = nullptr;
    float coinDistance = 1e9f;
};

Autoplayer::Autoplayer(std::uint32_t seed, HudPaths paths)
    : paths_(std::move(paths)), random_(seed), keepAway_(0.0f), circling_(1.0f) {
    // Drawn in the body, where random_ is seeded whatever the order of the members. The order of
    // the two draws decides what a seed produces, so swapping them changes its runs.
    keepAway_ = std::uniform_real_distribution<float>(4.5f, 6.5f)(random_);
    circling_ = std::bernoulli_distribution(0.5)(random_) ? 1.0f : -1.0f;
}

// True means that a menu owns this frame and decide must stop, even if nothing could be tapped.
bool Autoplayer::tapMenus(platform::Engine& engine, Moves& moves) {
    // The training card and the start card stand between the player and the fight.
    bool tapped = false;
    forEachObject(engine, [&](const Object& o) {
        // The walk cannot be stopped early, so after the first card the remaining visits return at
        // once.
        if (tapped) return;
        for (const auto& c : o.components())
            if (c->isLive() && c->classInfo().name == "trining" && o.find<platform::Button>()) {
                moves.taps.push_back(o.path());
                tapped = true;
                return;
            }
    });
    if (tapped) return true;
    if (canTap(engine, paths_.start)) {
        moves.taps.push_back(paths_.start);
        return true;
    }
    if (isLive(engine, paths_.deathScreen)) {
        // With the revive greyed no tap is made, yet the frame still counts as taken, since a
        // fallen hero cannot fight.
        if (canTap(engine, paths_.revive)) moves.taps.push_back(paths_.revive);
        return true;
    }
    // A list still open from an earlier frame gets a tap on the potions button before the fight
    // goes on.
    if (isLive(engine, paths_.potionList)) {
        moves.taps.push_back(paths_.potions);
        return true;
    }
    return false;
}

bool Autoplayer::drinkIfLow(platform::Engine& engine, const View& view, Moves& moves) {
    const auto* h = engine.findFirst<arcwood::health>();
    const auto* stats = engine.findFirst<arcwood::heroStats>();
    if (!h || !stats || !view.hero || h->maxHealth <= 0.0f) return false;
    // With maxHealth 100, 30 HP drinks and 40 does not. The gap of 60 frames keeps one low spell
    // from using up several potions before the first shows its effect.
    if (arcwood::health::HP > lowHealth * h->maxHealth || stats->potionHP <= 0 || frame_ - lastDrink_ < 60)
        return false;
    if (!canTap(engine, paths_.potions)) return false;
    // Set only once the button can be tapped, so a blocked attempt does not start the wait.
    lastDrink_ = frame_;
    // The list opens at the first tap, so its drink button takes the second tap in the same frame.
    moves.taps.push_back(paths_.potions);
    moves.taps.push_back(paths_.drinkHealth);
    return true;
}

void Autoplayer::chooseWeapon(platform::Engine& engine, Moves& moves) {
    const auto* stats = engine.findFirst<arcwood::heroStats>();
    // At least 20 frames pass between swaps, so mana hovering around the threshold does not make
    // the weapons flicker.
    if (!stats || frame_ - lastSwap_ < 20) return;
    const bool secondaryShown = isLive(engine, paths_.secondary);
    const bool wantSecondary = arcwood::mana::MP >= secondaryMana;
    if (secondaryShown != wantSecondary && canTap(engine, paths_.swap)) {
        moves.taps.push_back(paths_.swap);
        lastSwap_ = frame_;
    }
}

// Tries straight on, then the two sides, then back, and takes the first with 1.6 units free. For
// (1, 0) with circling_ at 1 that is (1, 0), (0, 1), (0, -1), (-1, 0). If all are blocked the wish
// is returned unchanged. The hero's own id is ignored so that it does not block itself.
Vec2 Autoplayer::clearOfWalls(platform::Engine& engine, const View& view, Vec2 direction) const {
    const Vec2 d = unit(direction);
    if (d == Vec2(0.0f)) return d;
    const std::vector<platform::SlotId> ignore{view.hero->id()};
    for (const Vec2 tried : {d, Vec2(-d.y, d.x) * circling_, Vec2(d.y, -d.x) * circling_, -d})
        if (!engine.physics().isBlocked(view.at, view.at + tried * 1.6f, ignore)) return tried;
    return d;
}

// Adds up pushes away from danger and toward a goal; only the direction of the sum survives,
// because clearOfWalls returns a unit vector or zero.
Vec2 Autoplayer::wanted(platform::Engine& engine, const View& view) {
    Vec2 push(0.0f);
    for (const Vec2 e : view.enemies) {
        const Vec2 away = view.at - e;
        // The floor avoids dividing by zero when the hero stands on the enemy.
        const float d = std::max(glm::length(away), 0.3f);
        // The push grows as the enemy nears: with keepAway_ at 5 its strength is 0.25 at 4 units
        // and 1.5 at 2.
        if (d < keepAway_) push += away / (d * d) * (keepAway_ - d);
    }
    for (const Vec2 p : view.hazards) {
        const Vec2 away = view.at - p;
        const float d = std::max(glm::length(away), 0.3f);
        if (d < 2.2f) push += away / (d * d) * 2.0f;
    }
    if (frame_ >= nextCircleFlip_) {
        circling_ = -circling_;
        nextCircleFlip_ = frame_ + std::uniform_int_distribution<int>(90, 240)(random_);
    }
    if (view.target) {
        const Vec2 to = unit(platform::Vec2(view.target->position()) - view.at);
        // Between keepAway_ and 1.5 beyond it the hero neither closes in nor backs off from the
        // target, so it circles instead of jittering at one distance.
        if (view.targetDistance > keepAway_ + 1.5f) push += to;
        push += Vec2(-to.y, to.x) * (0.4f * circling_);
    } else if (view.coin) {
        // Coins are sought only with no target in sight, and pull twice as hard as a distant enemy
        // would.
        push += unit(platform::Vec2(view.coin->position()) - view.at) * 2.0f;
    } else if (view.nearestAnywhere) {
        push += unit(platform::Vec2(view.nearestAnywhere->position()) - view.at);
    }
    return clearOfWalls(engine, view, push);
}

void Autoplayer::fight(platform::Engine& engine, const View& view, Moves& moves) {
    chooseWeapon(engine, moves);
    const Vec2 move = wanted(engine, view);
    if (view.target) {
        const Vec2 to = unit(platform::Vec2(view.target->position()) - view.at);
        // Rounding can take the dot product of two unit vectors just past 1, where acos gives NaN,
        // so it is clamped first.
        if (std::acos(std::clamp(glm::dot(to, view.facing), -1.0f, 1.0f)) > aimTolerance) {
            const Vec2 turn = turning(to, 0.4f);
            moves.horizontal = turn.x;
            moves.vertical = turn.y;
            // Nothing is fired while turning, since the shot would miss the aim assist's cone.
            return;
        }
        const std::string& weapon = isLive(engine, paths_.secondary) ? paths_.secondary : paths_.primary;
        if (canTap(engine, weapon)) moves.taps.push_back(weapon);
        // Moving along one axis keeps the facing, so the gun stays on the target while the hero
        // dodges.
        const Vec2 s = straight(move);
        moves.horizontal = s.x;
        moves.vertical = s.y;
        return;
    }
    // Nothing to shoot at: walk where the coins or the enemies are, facing the way it goes.
    if (glm::length(move) > 1e-3f) {
        const Vec2 walk = turning(move, 1.0f);
        moves.horizontal = std::clamp(walk.x, -1.0f, 1.0f);
        moves.vertical = std::clamp(walk.y, -1.0f, 1.0f);
    }
}

Moves Autoplayer::decide(platform::Engine& engine) {
    Moves moves;
    // Counted before the menus are handled, so the waits between drinks and swaps keep running
    // while a menu is up.
    ++frame_;
    if (tapMenus(engine, moves)) return moves;
    View view;
    view.hero = engine.findWithTag("Player").isValid() ? &engine.findWithTag("Player").get() : nullptr;
    if (!view.hero) return moves;
    view.at = Vec2(view.hero->position());
    view.facing = unit(Vec2(view.hero->up()));
    const auto* assist = engine.findFirst<arcwood::aimAssist>();
    // Enemies are the kinds that the aim assist lists, so the player fights only what the gun can
    // be helped to hit.
    const std::vector<std::string> kinds = assist ? assist->enemyKinds.items() : std::vector<std::string>{};
    const std::vector<platform::SlotId> ignore{view.hero->id()};
    float anywhere = 1e9f;
    forEachObject(engine, [&](const Object& o) {
        const Vec2 p(o.position());
        const float d = glm::length(p - view.at);
        if (o.tag == "money" && d < view.coinDistance) {
            view.coin = &o;
            view.coinDistance = d;
        }
        if (o.tag != "bollet") {
            const auto* hazard = o.find<arcwood::obgectDestroer>();
            if (hazard && hazard->isTheAttackPoisen && o.find<platform::Collider>()) view.hazards.push_back(p);
        }
        if (!carriesLive(o, kinds)) return;
        view.enemies.push_back(p);
        if (d < anywhere) {
            anywhere = d;
            view.nearestAnywhere = &o;
        }
        // The distance tests come first so that the ray is cast only for an enemy that could
        // become the target. Both ends are ignored, or their own colliders would block the view.
        if (d < view.targetDistance && d < sightRange &&
            !engine.physics().isBlocked(view.at, p, {view.hero->id(), o.id()})) {
            view.target = &o;
            view.targetDistance = d;
        }
    });
    // A drink takes the whole frame: the stick stays at rest and no shot is fired.
    if (drinkIfLow(engine, view, moves)) return moves;
    fight(engine, view, moves);
    return moves;
}

}  // namespace autoplay
