/*
 * Simulates a rewarded-video service on a clock: placements count down to ready, one advert at a
 * time is shown, and its end is reported to whoever asked. Requests and outside events change the
 * state at once but put their news in one queue, which deliver() empties, so callbacks run there
 * and not inside the call that caused them. advance() and close() raise events of their own
 * through own(), which applies them and keeps them for a recording. While a recording is followed,
 * those stop and apply() brings the events in.
 */
#include "platform/services/Adverts.hpp"

#include <algorithm>

#include "platform/content/Describe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Errors.hpp"

namespace platform {

namespace {

const char* const failingMessage = "The test advert could not be played.";

AdvertResult resultNamed(const std::string& name) {
    if (name == "failed") return AdvertResult::Failed;
    if (name == "skipped") return AdvertResult::Skipped;
    if (name == "finished") return AdvertResult::Finished;
    throw ContentError("an advert ends \"finished\", \"skipped\" or \"failed\", not \"" + name + "\"");
}

AdvertListener* listenerAt(const Engine& engine, SlotId id) {
    return dynamic_cast<AdvertListener*>(engine.resolveComponent(id));
}

}  // namespace

const char* advertResultName(AdvertResult r) {
    switch (r) {
        case AdvertResult::Failed: return "failed";
        case AdvertResult::Skipped: return "skipped";
        case AdvertResult::Finished: return "finished";
    }
    return "failed";
}

AdvertEvent AdvertEvent::fromJson(const Json& j) {
    if (!j.is_object() || j.size() != 1 || !j.begin().value().is_string())
        throw ContentError(
            "an advert event is {\"ready\": placement}, {\"finish\": result} or {\"error\": text}, got " + j.dump());
    const std::string key = j.begin().key();
    const std::string text = j.begin().value().get<std::string>();
    if (key == "ready" && !text.empty()) return {Ready, text};
    // Going through resultNamed refuses a bad result here, while the event is read, and not later
    // when apply() ends a show with it.
    if (key == "finish") return {Finish, advertResultName(resultNamed(text))};
    if (key == "error") return {Error, text};
    throw ContentError("unknown advert event " + j.dump());
}

Json AdvertEvent::toJson() const {
    const char* key = kind == Ready ? "ready" : kind == Finish ? "finish" : "error";
    return Json{{key, text}};
}

// ---------------- what the game asks ----------------

void Adverts::initialise(const std::string& gameId, bool testMode) {
    if (initialised_) return;
    // Both refusals below return before initialised_ is set, so the game may call again with other
    // arguments; until a call succeeds, isReady() stays false and shows are refused.
    if (gameId.empty()) {
        queue_.push_back(
            {Notice::Error, "The game identifier is empty; the advertising service is not started.", {}, {}, {}});
        return;
    }
    if (!testMode) {
        queue_.push_back(
            {Notice::Error, "No advertising network can be reached; only test mode is available.", {}, {}, {}});
        return;
    }
    initialised_ = true;
    testMode_ = testMode;
    gameId_ = gameId;
    if (config_.mode == Mode::NeverReady) return;
    for (const std::string& p : config_.placements) loading_[p] = config_.readySeconds;
}

void Adverts::addListener(const Component& listener) {
    // A notice goes out once per entry in this list, so a repeated id would make the listener hear
    // it twice.
    if (std::find(listeners_.begin(), listeners_.end(), listener.id()) == listeners_.end())
        listeners_.push_back(listener.id());
}

bool Adverts::isReady(const std::string& placementId) const {
    auto it = ready_.find(placementId);
    return initialised_ && it != ready_.end() && it->second;
}

void Adverts::show(const Component& requester, const std::string& placementId) {
    if (!isReady(placementId) || show_.active) return refuse(requester.id(), {}, placementId, {});
    Show s;
    s.placement = placementId;
    s.requester = requester.id();
    begin(std::move(s));
}

void Adverts::show(const std::string& placementId, const Component& owner, ResultHandler handler) {
    if (!isReady(placementId) || show_.active) return refuse({}, owner.id(), placementId, std::move(handler));
    Show s;
    s.placement = placementId;
    s.owner = owner.id();
    s.handler = std::move(handler);
    s.hasHandler = true;
    begin(std::move(s));
}

// A refused show never starts: the one who asked hears that it failed, and nobody else.
void Adverts::refuse(SlotId requester, SlotId owner, const std::string& placementId, ResultHandler handler) {
    // Even a refusal is queued and not called back here, so show() returns to the game before the
    // result is heard.
    if (handler)
        queue_.push_back({Notice::Finished, placementId, AdvertResult::Failed, owner, std::move(handler)});
    else
        queue_.push_back({Notice::Finished, placementId, AdvertResult::Failed, requester, {}});
}

void Adverts::begin(Show s) {
    ready_[s.placement] = false;
    s.active = true;
    // Only a listener is told of the start; a handler hears the result alone. The Failed here just
    // fills the field and is not read for a Started notice.
    if (!s.hasHandler) queue_.push_back({Notice::Started, s.placement, AdvertResult::Failed, s.requester, {}});
    show_ = std::move(s);
}

void Adverts::end(AdvertResult result) {
    Show s = std::move(show_);
    show_ = Show{};
    if (s.hasHandler)
        queue_.push_back({Notice::Finished, s.placement, result, s.owner, std::move(s.handler)});
    else
        queue_.push_back({Notice::Finished, s.placement, result, s.requester, {}});
    // The next advert of the placement loads as the first one did.
    if (!following_ && config_.mode != Mode::NeverReady) loading_[s.placement] = config_.readySeconds;
}

void Adverts::markReady(const std::string& placementId) {
    // Stops the countdown, so a Ready applied from outside before it ran out is not followed by a
    // second one from advance().
    loading_.erase(placementId);
    bool& ready = ready_[placementId];
    if (ready) return;
    ready = true;
    queue_.push_back({Notice::Ready, placementId, AdvertResult::Failed, {}, {}});
}

// ---------------- the outside world ----------------

void Adverts::apply(const AdvertEvent& event) {
    switch (event.kind) {
        case AdvertEvent::Ready:
            if (!initialised_) throw ContentError("the advertising service is not initialised yet");
            markReady(event.text);
            return;
        case AdvertEvent::Finish:
            if (!show_.active) throw ContentError("no advert is showing");
            end(resultNamed(event.text));
            return;
        case AdvertEvent::Error: queue_.push_back({Notice::Error, event.text, AdvertResult::Failed, {}, {}}); return;
    }
}

void Adverts::own(AdvertEvent event) {
    // Applied first: should apply() throw, the event is not kept for the recording. Events that
    // others give straight to apply() are not kept either.
    apply(event);
    ownEvents_.push_back(std::move(event));
}

void Adverts::close() {
    if (!show_.active || following_) return;
    // With the default length of five seconds, closing after 3.2 gives skipped, and closing at 5.0
    // or later gives finished.
    own({AdvertEvent::Finish, show_.elapsed >= config_.showSeconds ? "finished" : "skipped"});
}

std::vector<AdvertEvent> Adverts::takeOwnEvents() { return std::exchange(ownEvents_, {}); }

// ---------------- the frame loop ----------------

void Adverts::advance(float unscaledSeconds) {
    // Counted even while following, as state() and shownSeconds() report it; the decisions below
    // are what the recording takes over.
    if (show_.active) show_.elapsed += unscaledSeconds;
    if (following_) return;
    // Gathered first, since own() leads to markReady(), which erases from loading_ and would
    // invalidate the loop over it. With readySeconds 1 and steps of 0.25, the fourth call brings
    // the countdown to 0 and the placement is ready.
    std::vector<std::string> loaded;
    for (auto& [placement, left] : loading_)
        if ((left -= unscaledSeconds) <= 0.0f) loaded.push_back(placement);
    for (const std::string& p : loaded) own({AdvertEvent::Ready, p});
    if (!show_.active) return;
    // A failing service ends the show at the next advance(), whatever its length and whether or
    // not it is presented. The error is queued before the result, so it is heard first.
    if (config_.mode == Mode::Failing) {
        own({AdvertEvent::Error, failingMessage});
        own({AdvertEvent::Finish, "failed"});
    } else if (!presented_ && show_.elapsed >= config_.showSeconds) {
        own({AdvertEvent::Finish, "finished"});
    }
}

void Adverts::dropGone(const Engine& engine) {
    std::erase_if(listeners_, [&](SlotId id) { return !listenerAt(engine, id); });
}

void Adverts::deliver(Engine& engine) {
    dropGone(engine);
    // Most frames have nothing to deliver, and a frame without notices makes no list.
    if (queue_.empty()) return;
    // What a notification causes (a new show, a refusal) waits for the next delivery.
    std::deque<Notice> now;
    // Swapping also keeps the loop valid: a callback that calls show() can append to queue_, and
    // appending to a deque invalidates its iterators.
    now.swap(queue_);
    for (const Notice& n : now) deliverOne(engine, n);
}

void Adverts::deliverOne(Engine& engine, const Notice& n) {
    const auto call = [&](SlotId id, const char* what, const auto& f) {
        Component* c = engine.resolveComponent(id);
        if (!c) return;  // destroyed since: never called
        // The exception stops here, so one failing callback does not keep the notice from the
        // listeners after it, nor hold up the rest of the queue.
        try {
            f(*c);
        } catch (const std::exception& e) {
            if (auto* b = dynamic_cast<Behaviour*>(c))
                engine.reportHookError(*b, what, e.what());
            else
                engine.log.error(std::string(what) + ": " + e.what());
        }
    };
    const auto each = [&](const char* what, const auto& f) {
        // A copy, because a callback may call addListener() and make the vector reallocate; a
        // listener added that way first hears the next notice.
        const std::vector<SlotId> all = listeners_;
        for (SlotId id : all)
            call(id, what, [&](Component& c) {
                if (auto* l = dynamic_cast<AdvertListener*>(&c)) f(*l);
            });
    };
    switch (n.kind) {
        case Notice::Ready: each("advertReady", [&](AdvertListener& l) { l.advertReady(n.text); }); return;
        case Notice::Error: each("advertError", [&](AdvertListener& l) { l.advertError(n.text); }); return;
        case Notice::Started:
            call(n.to, "advertStarted", [&](Component& c) {
                if (auto* l = dynamic_cast<AdvertListener*>(&c)) l->advertStarted(n.text);
            });
            return;
        case Notice::Finished:
            // The owner is looked up although the handler does not receive it: the handler may
            // refer to its owner, so it runs only while that component exists.
            if (n.handler) {
                call(n.to, "advert result", [&](Component&) { n.handler(n.result); });
                return;
            }
            call(n.to, "advertFinished", [&](Component& c) {
                if (auto* l = dynamic_cast<AdvertListener*>(&c)) l->advertFinished(n.text, n.result);
            });
            return;
    }
}

Json Adverts::state(const Engine& engine) const {
    Json ready = Json::array();
    for (const auto& [p, r] : ready_)
        if (r && initialised_) ready.push_back(p);
    Json show = nullptr;
    if (show_.active) {
        const Component* by = engine.resolveComponent(show_.hasHandler ? show_.owner : show_.requester);
        show = Json{{"placement", show_.placement},
                    {"seconds", FieldCodec<float>::save(show_.elapsed)},
                    {"length", FieldCodec<float>::save(config_.showSeconds)},
                    {"by", by ? Json(by->object().path() + " " + by->classInfo().name) : Json(nullptr)},
                    {"resultHandler", show_.hasHandler}};
    }
    // Counted afresh, as ids of components destroyed since the last deliver() are still in the
    // list.
    const auto live = std::count_if(listeners_.begin(), listeners_.end(),
                                    [&](SlotId id) { return listenerAt(engine, id) != nullptr; });
    return Json{{"initialised", initialised_},
                {"testMode", testMode_},
                {"gameId", gameId_},
                {"ready", ready},
                {"show", show},
                {"listeners", live}};
}

}  // namespace platform
