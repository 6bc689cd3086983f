#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Handle.hpp"
#include "platform/core/Math.hpp"

namespace platform {

class Adverts;
class Component;
class Content;
class Engine;
class Log;
class Object;
class PhysicsWorld;
class ProgressStore;
class Template;
struct ClassInfo;

/// Which hooks a described class has its own version of: the frame loop calls only those.
struct ClassHooks {
    bool isBehaviour = false;
    bool hasPhysicsTick = false, hasTick = false, hasLateTick = false;
    bool hasContactHooks = false;
};

/// What the layers above the core lend an engine: the physics world, the advert service, the
/// progress file, and the reading of content and class descriptions. The engine knows them only
/// by this face, so the core builds and runs on its own; the layer that composes an engine (see
/// PlatformParts) gives it one.
class EngineParts {
public:
    virtual ~EngineParts() = default;

    virtual PhysicsWorld& physics() = 0;
    virtual Adverts& adverts() = 0;
    /// The progress file of this data folder, read on first use. A store of another folder is let
    /// go first, once it has written what it holds (or logged why it could not).
    virtual ProgressStore& progress(const std::string& dataFolder, Log& log) = 0;
    /// Forgets what was read of the progress file.
    virtual void reloadProgress() = 0;

    /// At the start of a frame, after input: the advert service's notifications.
    virtual void frameStarted(Engine& e) = 0;
    /// After the delete queue, by the frame's unscaled seconds: the advert clock.
    virtual void frameEnded(float unscaledSeconds) = 0;
    /// One fixed physics step; contacts are only recorded.
    virtual void stepWorld(float seconds) = 0;
    /// Hands the contacts that began or ended since the last call to Engine::deliverContact, in
    /// the order they happened.
    virtual void deliverContacts(Engine& e) = 0;
    /// Forgets the contacts not yet delivered (the scene they name is gone).
    virtual void dropContacts() = 0;

    /// A fresh component of a described class, with the hooks it has.
    virtual std::unique_ptr<Component> create(const ClassInfo& info, ClassHooks& hooks) const = 0;
    virtual const std::string& className(const ClassInfo& info) const = 0;
    /// The described class of this name, or null.
    virtual const ClassInfo* findClass(std::string_view name) const = 0;
    /// Builds a copy of a template under `parent`, at a position and rotation when given.
    virtual Object& instantiate(Engine& e, const Content& c, const Template& t, ObjectRef parent, const Vec3* position,
                                const Quat* rotation) = 0;
    /// Builds scene `buildIndex` beside the current one; `dropOld` removes the old one just before
    /// the new one goes live. Raises ContentError on bad content, the old scene kept.
    virtual void replaceScene(Engine& e, const Content& c, int buildIndex, const std::function<void()>& dropOld) = 0;
};

}  // namespace platform
