#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Handle.hpp"
#include "platform/content/Template.hpp"

namespace platform {

class Engine;
class Component;

/// How a show of a rewarded video ended.
enum class AdvertResult { Failed, Skipped, Finished };

/// "failed", "skipped" or "finished".
const char* advertResultName(AdvertResult r);

/// What a listener of the advertising service hears. Notifications arrive on the game thread
/// between frames, never inside a hook.
class AdvertListener {
public:
    virtual ~AdvertListener() = default;
    virtual void advertReady(const std::string& /*placementId*/) {}
    virtual void advertStarted(const std::string& /*placementId*/) {}
    virtual void advertFinished(const std::string& /*placementId*/, AdvertResult /*result*/) {}
    virtual void advertError(const std::string& /*message*/) {}
};

/// Something the advertising network does on its own: a placement loaded, a show ended, an error.
/// A script step's "advert" object and a recorded frame's "adverts" entries hold these.
struct AdvertEvent {
    enum Kind { Ready, Finish, Error } kind = Ready;
    /// The placement (Ready), the result's name (Finish) or the message (Error).
    std::string text;

    /// {"ready": placement} / {"finish": "finished" | "skipped" | "failed"} / {"error": text};
    /// raises ContentError on anything else.
    static AdvertEvent fromJson(const Json& j);
    Json toJson() const;
    bool operator==(const AdvertEvent&) const = default;
};

/// The platform's own rewarded-video service, in test mode: no network is reached. A placement
/// loads `readySeconds` of unscaled time after initialise and again after each show; a show lasts
/// `showSeconds`. Listeners and result handlers are held by handle and dropped once their
/// component is destroyed. advertReady and advertError go to every live listener; a show's
/// advertStarted and advertFinished go only to the listener that started it, and a show with a
/// result handler calls only that handler, so one advert grants one reward.
class Adverts {
public:
    /// What the service does on its own; a window's settings choose it.
    enum class Mode { Working, Failing, NeverReady };
    struct Config {
        float readySeconds = 1.0f;
        float showSeconds = 5.0f;
        /// The placements of the game, loaded after initialise.
        std::vector<std::string> placements{"rewardedVideo"};
        Mode mode = Mode::Working;
    };
    using ResultHandler = std::function<void(AdvertResult)>;

    void configure(Config config) { config_ = std::move(config); }
    const Config& config() const { return config_; }

    /// Starts the service; a second call while initialised changes nothing.
    void initialise(const std::string& gameId, bool testMode);
    /// Registers a listener (a component that is also an AdvertListener); once is enough.
    void addListener(const Component& listener);
    /// Whether the placement can be shown now.
    bool isReady(const std::string& placementId) const;
    /// Shows a placement for a listener; its advertFinished reports the result.
    void show(const Component& requester, const std::string& placementId);
    /// Shows a placement; the handler, owned by `owner`, is called once with the result.
    void show(const std::string& placementId, const Component& owner, ResultHandler handler);

    // --- the outside world: a presenter, a script, a recording ---
    /// Applies something the network did (a script step, a recorded frame).
    void apply(const AdvertEvent& event);
    /// Closes the advert in progress as a player does: finished when watched to the end, else skipped.
    void close();
    /// Whether an advert is on screen, how long it has shown and how long it lasts.
    bool showing() const { return show_.active; }
    float shownSeconds() const { return show_.elapsed; }
    /// While a presenter shows the advert, only the player's close ends it; without one it ends
    /// by itself when its time is up.
    void setPresented(bool presented) { presented_ = presented; }
    /// While following a recording, the service does nothing on its own: the recorded events drive it.
    void setFollowing(bool following) { following_ = following; }
    /// What the service did on its own since the last call, for a recording.
    std::vector<AdvertEvent> takeOwnEvents();

    // --- the frame loop ---
    /// Delivers the notifications and results queued since the last delivery (start of a frame).
    void deliver(Engine& engine);
    /// Lets unscaled time pass: placements load, a show runs out (end of a frame).
    void advance(float unscaledSeconds);

    /// The state for the dump.
    Json state(const Engine& engine) const;

private:
    struct Show {
        bool active = false;
        std::string placement;
        float elapsed = 0.0f;
        SlotId requester;
        SlotId owner;
        ResultHandler handler;
        bool hasHandler = false;
    };
    struct Notice {
        enum Kind { Ready, Started, Finished, Error } kind;
        std::string text;
        AdvertResult result = AdvertResult::Failed;
        SlotId to;  // one listener, or unset for every listener
        ResultHandler handler;
    };
    void refuse(SlotId requester, SlotId owner, const std::string& placementId, ResultHandler handler);
    void begin(Show show);
    void end(AdvertResult result);
    void markReady(const std::string& placementId);
    void own(AdvertEvent event);
    void deliverOne(Engine& engine, const Notice& n);
    void dropGone(const Engine& engine);

    Config config_;
    bool initialised_ = false;
    bool testMode_ = false;
    std::string gameId_;
    std::map<std::string, bool> ready_;
    std::map<std::string, float> loading_;  // placement -> seconds until it is ready
    std::vector<SlotId> listeners_;
    std::deque<Notice> queue_;
    Show show_;
    bool presented_ = false;
    bool following_ = false;
    std::vector<AdvertEvent> ownEvents_;
};

}  // namespace platform
