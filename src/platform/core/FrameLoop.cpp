// The frame loop: one call of Engine::runFrame(unscaledSeconds) does, in this order,
//   1. input.beginFrame, then advert notifications are delivered;
//   2. begin: every live behaviour that has not begun runs begin() once, before its other hooks;
//   3. the clock: unscaled delta capped at 1/3 s, time scale checked (0 to 100, else the last
//      good one), deltaTime = unscaled x time scale, timeSinceStart advanced;
//   4. fixed physics steps, as many as the scaled time owes (at most 32 a frame), each one
//        physicsTick()  on every live begun behaviour, deltaTime = fixedDeltaTime;
//        the physics step, which only records contacts;
//        contactBegin(other) / contactEnd(other) to both sides, after the step;
//        begin for behaviours spawned during the step;
//   5. begin for behaviours spawned during the steps;
//   6. tick()      on every live begun behaviour, with the frame's scaled deltaTime;
//   7. lateTick()  on every live begun behaviour, after every tick;
//   8. the delete queue is flushed last: delayed destroys count down, then each destroyed object
//      and its children go (onRemove, survivors hear contactEnd, slots freed);
//   9. the advert clock advances, frameCount increases;
//  10. a scene load asked for during the frame replaces the scene (bad content keeps the old);
//  11. afterFrame, if set (front ends draw, simulators record).
// A behaviour added during a physicsTick, tick or lateTick pass joins that hook at its next pass.
// A hook that raises is logged once per behaviour, hook and message, and the frame goes on.
#include "platform/core/Engine.hpp"

#include <algorithm>
#include <bit>
#include <iterator>

namespace platform {

void Engine::runFrame(double unscaledSeconds) {
    // A stall (a breakpoint, the app in the background) replays at most a third of a second,
    // so the hero does not jump across the arena when the game comes back.
    constexpr double maxFrame = 1.0 / 3.0;
    const float unscaled = static_cast<float>(std::clamp(unscaledSeconds, 0.0, maxFrame));
    // Hooks reach this engine through engine(), whichever engine is newest.
    const Running running(*this);
    input.beginFrame();
    parts_->frameStarted(*this);
    runBegins();
    time.unscaledDeltaTime = unscaled;
    keepTimeScaleValid();
    const float scaled = unscaled * time.timeScale;
    time.deltaTime = scaled;
    time.timeSinceStart += scaled;
    runPhysicsSteps(scaled);
    runBegins();
    runHook("tick", tickers_, [](Behaviour& b) { b.tick(); });
    runHook("lateTick", lateTickers_, [](Behaviour& b) { b.lateTick(); });
    flushDestroys(scaled);
    parts_->frameEnded(unscaled);
    ++time.frameCount;
    if (pendingScene_ >= 0) {
        const int index = pendingScene_;
        pendingScene_ = -1;
        try {
            loadSceneNow(index);
        } catch (const std::exception& e) {
            log.error(std::string("scene ") + std::to_string(index) + " could not be loaded: " + e.what());
        }
    }
    if (afterFrame) afterFrame();
}

template <class Hook>
void Engine::runHook(const char* name, const std::vector<SlotId>& list, Hook hook) {
    // Behaviours added during the pass (by spawns) join at the next pass: the count is taken now.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = resolveComponent(list[i]);
        if (!c) continue;
        auto& b = static_cast<Behaviour&>(*c);
        if (!b.begun_ || !b.isLive()) continue;
        try {
            hook(b);
        } catch (const std::exception& e) {
            reportHookError(b, name, e);
        }
    }
}

namespace {
template <class Entry>
std::vector<Entry> merged(typename std::vector<Entry>::const_iterator a,
                          typename std::vector<Entry>::const_iterator aEnd, const std::vector<Entry>& b) {
    std::vector<Entry> out;
    out.reserve(static_cast<std::size_t>(aEnd - a) + b.size());
    std::merge(a, aEnd, b.begin(), b.end(), std::back_inserter(out),
               [](const Entry& x, const Entry& y) { return x.order < y.order; });
    return out;
}
}  // namespace

std::vector<Engine::PendingBegin> Engine::takeWoken() {
    objectWoken_ = false;
    std::vector<PendingBegin> woken;
    std::erase_if(dormantBegins_, [&](const PendingBegin& p) {
        Component* c = resolveComponent(p.id);
        if (!c) return true;
        if (!c->object().activeInHierarchy()) return false;
        woken.push_back(p);
        return true;
    });
    std::sort(woken.begin(), woken.end(),
              [](const PendingBegin& x, const PendingBegin& y) { return x.order < y.order; });
    return woken;
}

void Engine::wakeDuringPass(std::size_t& next, std::size_t& waiting, std::uint64_t current) {
    // As if they had waited in the list all along: those made after the one that just began join
    // this pass, the others the next one.
    const std::vector<PendingBegin> woken = takeWoken();
    const auto split =
        std::find_if(woken.begin(), woken.end(), [&](const PendingBegin& p) { return p.order > current; });
    const std::vector<PendingBegin> earlier(woken.begin(), split), later(split, woken.end());
    std::vector<PendingBegin> list = merged<PendingBegin>(
        pendingBegins_.cbegin(), pendingBegins_.cbegin() + static_cast<std::ptrdiff_t>(waiting), earlier);
    waiting = list.size();
    const std::vector<PendingBegin> rest =
        merged<PendingBegin>(pendingBegins_.cbegin() + static_cast<std::ptrdiff_t>(next), pendingBegins_.cend(), later);
    list.insert(list.end(), rest.begin(), rest.end());
    pendingBegins_ = std::move(list);
    next = waiting;
}

void Engine::runBegins() {
    if (objectWoken_ && !dormantBegins_.empty()) {
        const std::vector<PendingBegin> woken = takeWoken();
        pendingBegins_ = merged<PendingBegin>(pendingBegins_.cbegin(), pendingBegins_.cend(), woken);
    }
    objectWoken_ = false;
    // Behaviours spawned by a begin begin in the same pass: the size is re-read every turn. One
    // on an inactive object waits aside until an object goes live; a disabled one keeps its
    // place in the list and begins in a later pass.
    std::size_t waiting = 0;
    for (std::size_t i = 0; i < pendingBegins_.size();) {
        const PendingBegin entry = pendingBegins_[i++];
        Component* c = resolveComponent(entry.id);
        if (!c) continue;  // removed before it began
        auto& b = static_cast<Behaviour&>(*c);
        if (b.begun_) continue;
        if (!b.isLive()) {
            if (b.object().activeInHierarchy())
                pendingBegins_[waiting++] = entry;
            else
                dormantBegins_.push_back(entry);
            continue;
        }
        b.begun_ = true;
        try {
            b.begin();
        } catch (const std::exception& e) {
            reportHookError(b, "begin", e);
        }
        if (objectWoken_ && !dormantBegins_.empty()) wakeDuringPass(i, waiting, entry.order);
        objectWoken_ = false;
    }
    pendingBegins_.resize(waiting);
}

float Engine::physicsAlpha() const {
    if (time.fixedDeltaTime <= 0.0f) return 0.0f;
    return std::clamp(static_cast<float>(accumulator_ / time.fixedDeltaTime), 0.0f, 1.0f);
}

void Engine::runPhysicsSteps(float scaledDelta) {
    const float step = time.fixedDeltaTime;
    if (step <= 0.0f) return;
    accumulator_ += scaledDelta;
    // Steps are whole; a hair of rounding (0.2 x 0.02 s five times) must still make one.
    constexpr double slack = 1e-7;
    // With the frame cap of 1/3 s at most 17 steps are owed; beyond 32 the rest is dropped so a
    // huge time scale slows the game down instead of freezing it.
    constexpr int maxSteps = 32;
    int steps = 0;
    const float frameDelta = time.deltaTime;
    while (accumulator_ + slack >= step && steps < maxSteps) {
        accumulator_ -= step;
        ++steps;
        time.deltaTime = step;
        runHook("physicsTick", physicsTickers_, [](Behaviour& b) { b.physicsTick(); });
        parts_->stepWorld(step);
        deliverContacts();
        runBegins();
    }
    if (steps == maxSteps) accumulator_ = 0.0;
    if (accumulator_ < 0.0) accumulator_ = 0.0;
    time.deltaTime = frameDelta;
}

void Engine::deliverContacts() { parts_->deliverContacts(*this); }

void Engine::deliverContact(SlotId objectA, SlotId objectB, bool began) {
    Object* a = resolveObject(objectA);
    Object* b = resolveObject(objectB);
    if (!a || !b) return;
    deliverContact(*a, *b, began);
    deliverContact(*b, *a, began);
}

void Engine::deliverContact(Object& self, Object& other, bool began) {
    if (self.destroyed_) return;
    // Only behaviours with contact hooks hear them, in component order. The mask is read once:
    // a component added by a hook has not begun, so it would not hear this contact anyway.
    // Whether each hearer is live is asked of `self` as it goes, since a hook may change it.
    for (std::uint64_t mask = self.contactHearers_; mask != 0; mask &= mask - 1) {
        Component& c = *self.components_[static_cast<std::size_t>(std::countr_zero(mask))];
        if (c.enabled && self.activeInHierarchy_) deliverContactTo(c, other, began);
    }
    if (!self.lateHearers_) return;
    for (std::size_t i = Object::contactMaskWidth; i < self.components_.size(); ++i) {
        Component& c = *self.components_[i];
        if (c.hearsContacts_ && c.enabled && self.activeInHierarchy_) deliverContactTo(c, other, began);
    }
}

// The hearer's object is live; whether the behaviour has begun is asked here.
void Engine::deliverContactTo(Component& c, Object& other, bool began) {
    auto& beh = static_cast<Behaviour&>(c);
    if (!beh.begun_) return;
    try {
        if (began)
            beh.contactBegin(other);
        else
            beh.contactEnd(other);
    } catch (const std::exception& ex) {
        reportHookError(beh, began ? "contactBegin" : "contactEnd", ex);
    }
}

void Engine::flushDestroys(float scaledDelta) {
    for (auto& d : delayed_) {
        d.remaining -= scaledDelta;
        if (d.remaining <= 0.0f)
            if (Object* o = resolveObject(d.object)) destroy(*o);
    }
    std::erase_if(delayed_, [this](const Delayed& d) { return d.remaining <= 0.0f || !resolveObject(d.object); });
    if (pendingDestroy_.empty()) return;
    std::vector<SlotId> tops;
    tops.swap(pendingDestroy_);
    removeSubtrees(tops);
}

void Engine::keepTimeScaleValid() {
    // Set by behaviours and scripts alike; a value no clock can run at fails with one message and
    // the last good one stays.
    const float scale = time.timeScale;
    if (scale >= 0.0f && scale <= maxTimeScale) {
        validTimeScale_ = scale;
        timeScaleRefused_ = false;
        return;
    }
    if (!timeScaleRefused_)
        log.error("The time scale " + std::to_string(scale) + " was refused (it must lie from 0 to " +
                  std::to_string(static_cast<int>(maxTimeScale)) + "); it stays " + std::to_string(validTimeScale_) +
                  ".");
    timeScaleRefused_ = true;
    time.timeScale = validTimeScale_;
}

}  // namespace platform
