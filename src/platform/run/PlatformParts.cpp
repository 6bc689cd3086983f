#include "platform/run/PlatformParts.hpp"

#include "platform/content/Content.hpp"
#include "platform/content/Describe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Services.hpp"

namespace platform {

PlatformParts::PlatformParts() : physics_(std::make_unique<PhysicsWorld>()) {}

PlatformParts::~PlatformParts() = default;

ProgressStore& PlatformParts::progress(const std::string& dataFolder, Log& log) {
    const std::string path = dataFolder + "/progress.json";
    if (progress_ && progress_->path() == path) return *progress_;
    if (progress_) keepPendingProgress(dataFolder, log);
    progress_ = std::make_unique<ProgressStore>(path, log);
    return *progress_;
}

void PlatformParts::keepPendingProgress(const std::string& nextFolder, Log& log) {
    // Changes a failed write kept in memory belong to the old folder's file: they go there, or
    // the log says they are lost, before the store is let go.
    // A failed write or flush is logged by the store itself; only a loss needs saying here.
    if (!progress_->flush() && progress_->hasUnwrittenChanges())
        log.error("The progress file " + progress_->path() + " could not be written before the data folder moved to " +
                  nextFolder + "; the changes it held are lost.");
}

void PlatformParts::deliverContacts(Engine& e) {
    // The events are taken out first, since a hook may end contacts while they are delivered;
    // the emptied lists swap places so that no step allocates a new one.
    std::vector<PhysicsWorld::ContactEvent> events = std::move(spareEvents_);
    events.clear();
    events.swap(physics_->events());
    for (const auto& c : events) e.deliverContact(c.objectA, c.objectB, c.began);
    events.clear();
    spareEvents_ = std::move(events);
}

std::unique_ptr<Component> PlatformParts::create(const ClassInfo& info, ClassHooks& hooks) const {
    hooks = {info.isBehaviour, info.hasPhysicsTick, info.hasTick, info.hasLateTick, info.hasContactHooks};
    return info.create();
}

const std::string& PlatformParts::className(const ClassInfo& info) const { return info.name; }

const ClassInfo* PlatformParts::findClass(std::string_view name) const { return ClassRegistry::instance().find(name); }

Object& PlatformParts::instantiate(Engine& e, const Content& c, const Template& t, ObjectRef parent,
                                   const Vec3* position, const Quat* rotation) {
    return c.instantiate(e, t, parent, position, rotation);
}

void PlatformParts::replaceScene(Engine& e, const Content& c, int buildIndex, const std::function<void()>& dropOld) {
    const auto prepared = c.prepareScene(buildIndex);
    c.buildScene(e, *prepared, [&] {
        dropOld();
        physics_->setGravity(prepared->settings.gravity);
    });
}

}  // namespace platform
