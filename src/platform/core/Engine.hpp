#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/EngineParts.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Services.hpp"
#include "platform/core/Slab.hpp"

namespace platform {

/// Sound output; the default back-end is silent.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(const std::string& /*clip*/, float /*volume*/) {}
};

/// The engine: owns the scene's objects and components, the services and the frame loop.
/// Handles resolve in the engine that made them. One engine is current at a time: the one running
/// a frame, a scene load or a spawn, else the newest that lives; hooks reach it through engine().
class Engine;
namespace detail {
/// The engine that hooks and services use (see Engine::current).
inline Engine* currentEngine = nullptr;
}  // namespace detail

class Engine {
public:
    /// An engine over the parts the layers above the core lend it (see PlatformParts).
    explicit Engine(std::unique_ptr<EngineParts> parts);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The current engine: the one running a frame, a scene load or a spawn; outside those the
    /// most recently constructed one still alive, whatever order the others end in.
    static Engine& current() { return *detail::currentEngine; }
    static bool hasCurrent() { return detail::currentEngine != nullptr; }
    /// The engine an object lives in.
    static Engine& of(const Object& o);
    /// Makes an engine current while it lives, then gives the place back to the one before
    /// (if that one still lives).
    class Running {
    public:
        explicit Running(Engine& e);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        std::uint32_t before_;
    };
    /// This engine's serial, carried by every handle it makes; no two engines of a process share one.
    std::uint32_t serial() const { return slots_.serial; }
    /// The slots this engine's handles resolve in.
    const detail::SlotTables* slotTables() const { return &slots_; }

    Time time;
    Input input;
    Random random;
    Log log;
    /// The rewarded-video advertising service; its notifications are delivered at the start of a frame.
    Adverts& adverts() { return parts_->adverts(); }
    const Adverts& adverts() const { return parts_->adverts(); }
    /// The persistent data folder, without a trailing separator.
    std::string dataFolder;
    /// The progress file in the data folder (read on first use; a new engine reads it again). When
    /// the data folder changes, the old folder's file gets what its store still held first.
    ProgressStore& progress() { return parts_->progress(dataFolder, log); }
    /// Forgets what was read of the progress file, so that its next use reads the file again
    /// (after something else replaced it).
    void reloadProgress() { parts_->reloadProgress(); }

    // --- objects ---
    /// Creates an empty active object under `parent` (a root object when empty).
    Object& createObject(std::string name, ObjectRef parent = {});
    /// Adds a component of a described class; it goes live with its object.
    Component& addComponent(Object& o, const ClassInfo& info);
    template <class T>
    T& addComponent(Object& o);
    /// Spawns a copy of a template as a root object at a position and rotation.
    ObjectRef spawn(const Template& t, Vec3 position, Quat rotation);
    /// Spawns a copy as a child of `parent`, keeping the template's local placement.
    ObjectRef spawn(const Template& t, Object& parent);
    /// Destroys the object and its children at the end of this frame, or after `delay` scaled seconds.
    void destroy(Object& o, float delay = 0.0f);
    /// Removes objects and their children at once (used by the loader to undo a failed build).
    void removeNow(const std::vector<SlotId>& objects);
    /// Scene root objects, in creation order; removed ones may linger until the list is compacted
    /// and resolve to nothing.
    const std::vector<SlotId>& roots() const { return roots_; }
    /// The first active object with this tag, or an empty handle.
    ObjectRef findWithTag(std::string_view tag) const;
    /// The object at a path such as "/Canvas/HealthBar", or null.
    Object* findByPath(std::string_view path) const;
    /// The first live behaviour of class T, or null.
    template <class T>
    T* findFirst() const;
    /// Moves an object under another parent (empty: to the roots), keeping local values.
    void reparent(Object& o, ObjectRef newParent);
    /// Number of objects that exist.
    int objectCount() const { return liveObjects_; }
    /// The most objects that may exist at once: a template that spawns itself stops here, with
    /// one logged error, instead of growing until memory runs out.
    int maxObjects = 100000;
    /// The fastest time scale a frame runs at; physics drops steps past 32 a frame anyway.
    static constexpr float maxTimeScale = 100.0f;

    // --- scenes ---
    void setContent(std::shared_ptr<Content> content);
    Content* content() const { return content_.get(); }
    /// Asks for the scene of this build index to replace the current one at the end of the frame.
    void requestSceneLoad(int buildIndex);
    /// Replaces the whole scene now (outside a frame); raises ContentError and keeps the old scene on bad content.
    void loadSceneNow(int buildIndex);
    /// Removes every object now.
    void clearScene();
    int sceneIndex() const { return sceneIndex_; }
    /// How many scenes have been loaded so far; a change tells a frame that ended with a load.
    std::uint64_t sceneLoads() const { return sceneLoads_; }

    // --- frame loop ---
    /// Runs one frame with the given unscaled frame time in seconds.
    void runFrame(double unscaledSeconds);
    /// Called from inside a hook when it raised; logs once per behaviour, hook and message.
    void reportHookError(const Behaviour& b, const char* hook, const char* what);
    /// As above for a caught exception; a refused object (the limit, already logged) is not repeated.
    void reportHookError(const Behaviour& b, const char* hook, const std::exception& e);
    /// Called by objects when their activity changes.
    void onActivityChanged(Object& o);

    PhysicsWorld& physics() { return parts_->physics(); }
    /// Hands a contact that began or ended to both objects' contact hooks (the parts call it
    /// after each physics step).
    void deliverContact(SlotId objectA, SlotId objectB, bool began);
    /// How far the scaled time has run into the next physics step, 0 to 1: what drawing between
    /// two steps needs.
    float physicsAlpha() const;
    AudioBackend& audio() { return *audio_; }
    void setAudio(std::unique_ptr<AudioBackend> audio) { audio_ = std::move(audio); }
    /// Optional listener told after each frame (front ends draw, simulators record).
    std::function<void()> afterFrame;

    // --- slot maps (used by handles) ---
    /// The object `id` names in this engine, or null.
    Object* resolveObject(SlotId id) const {
        return static_cast<Object*>(detail::resolveIn(slots_.objects, slots_.serial, id));
    }
    /// The component `id` names in this engine, or null.
    Component* resolveComponent(SlotId id) const {
        return static_cast<Component*>(detail::resolveIn(slots_.components, slots_.serial, id));
    }

private:
    /// Points the current engine, and the slots handles resolve in, at `e`.
    static void makeCurrent(Engine* e);
    struct Delayed {
        SlotId object;
        float remaining;
    };
    // A behaviour whose begin has not run, with its place in the order behaviours were made.
    struct PendingBegin {
        std::uint64_t order;
        SlotId id;
    };

    void updateActivity(Object& o, bool parentActive);
    void runBegins();
    std::vector<PendingBegin> takeWoken();
    void wakeDuringPass(std::size_t& next, std::size_t& waiting, std::uint64_t current);
    template <class Hook>
    void runHook(const char* name, const std::vector<SlotId>& list, Hook hook);
    void runPhysicsSteps(float scaledDelta);
    void deliverContacts();
    void deliverContact(Object& self, Object& other, bool began);
    void deliverContactTo(Component& c, Object& other, bool began);
    void flushDestroys(float scaledDelta);
    void removeObject(SlotId id, const std::vector<SlotId>& doomed);
    void removeSubtrees(const std::vector<SlotId>& tops);
    void collectSubtree(SlotId id, std::vector<SlotId>& out) const;
    void compactBehaviours();
    void keepTimeScaleValid();

    detail::SlotTables slots_;  // its serial is this engine's
    std::vector<std::uint32_t> freeObjects_;
    std::vector<std::uint32_t> freeComponents_;
    Slab<Object> objectStore_;  // cell index matches slots_.objects
    std::vector<SlotId> roots_;
    std::vector<SlotId> behaviours_;           // creation order
    std::vector<PendingBegin> pendingBegins_;  // creation order
    // Those found on an inactive object: left out of the begin passes until an object goes live.
    std::vector<PendingBegin> dormantBegins_;
    std::uint64_t behavioursMade_ = 0;
    bool objectWoken_ = false;  // an object went live since the dormant ones were looked at
    // The behaviours with their own version of each per-frame hook, creation order.
    std::vector<SlotId> physicsTickers_, tickers_, lateTickers_;
    std::vector<SlotId> pendingDestroy_;
    std::vector<Delayed> delayed_;
    // Hook errors logged, by behaviour (slot and generation: a reused slot is another behaviour).
    std::set<std::tuple<std::uint32_t, std::uint32_t, std::string, std::string>> reported_;
    std::unique_ptr<EngineParts> parts_;
    std::unique_ptr<AudioBackend> audio_;
    std::shared_ptr<Content> content_;
    double accumulator_ = 0.0;
    int pendingScene_ = -1;
    int sceneIndex_ = -1;
    std::uint64_t sceneLoads_ = 0;
    bool behavioursDirty_ = false;
    int liveObjects_ = 0;
    std::size_t staleRoots_ = 0;  // removed roots still in roots_
    bool limitReported_ = false;
    float validTimeScale_ = 1.0f;
    bool timeScaleRefused_ = false;
};

/// The current engine's services, for behaviours.
inline Engine& engine() { return Engine::current(); }
inline Time& time() { return Engine::current().time; }
inline Input& input() { return Engine::current().input; }

template <class T>
T& Engine::addComponent(Object& o) {
    return static_cast<T&>(addComponent(o, *parts_->findClass(T::className())));
}

template <class T>
T* Engine::findFirst() const {
    for (SlotId id : behaviours_)
        if (auto* c = resolveComponent(id))
            if (auto* t = dynamic_cast<T*>(c); t && t->isLive()) return t;
    return nullptr;
}

}  // namespace platform
