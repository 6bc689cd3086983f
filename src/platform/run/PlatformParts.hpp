#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineParts.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/services/Adverts.hpp"
#include "platform/services/ProgressStore.hpp"

namespace platform {

/// The engine layer's own parts for an engine: the Box2D world, the advert service, the progress
/// file of the data folder, and the content and class descriptions as the loader reads them.
class PlatformParts final : public EngineParts {
public:
    PlatformParts();
    ~PlatformParts() override;

    PhysicsWorld& physics() override { return *physics_; }
    Adverts& adverts() override { return adverts_; }
    ProgressStore& progress(const std::string& dataFolder, Log& log) override;
    void reloadProgress() override { progress_.reset(); }

    void frameStarted(Engine& e) override { adverts_.deliver(e); }
    void frameEnded(float unscaledSeconds) override { adverts_.advance(unscaledSeconds); }
    void stepWorld(float seconds) override { physics_->step(seconds); }
    void deliverContacts(Engine& e) override;
    void dropContacts() override { physics_->events().clear(); }

    std::unique_ptr<Component> create(const ClassInfo& info, ClassHooks& hooks) const override;
    const std::string& className(const ClassInfo& info) const override;
    const ClassInfo* findClass(std::string_view name) const override;
    Object& instantiate(Engine& e, const Content& c, const Template& t, ObjectRef parent, const Vec3* position,
                        const Quat* rotation) override;
    void replaceScene(Engine& e, const Content& c, int buildIndex, const std::function<void()>& dropOld) override;

private:
    void keepPendingProgress(const std::string& nextFolder, Log& log);

    std::unique_ptr<PhysicsWorld> physics_;
    Adverts adverts_;
    std::unique_ptr<ProgressStore> progress_;
    std::vector<PhysicsWorld::ContactEvent> spareEvents_;  // an emptied event list, its room kept
};

}  // namespace platform
