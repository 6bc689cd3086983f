#pragma once
// A stage for enemy tests: the hero record, the camera shake, a hero far from everything, the
// shared shot, coin, bullet and damage-number templates, and helpers to hit and count things.
#include <string>
#include <vector>

#include "platform/testing/Stage.hpp"

namespace enemy_testing {

/// Frame time of the tests: exactly one fixed physics step per frame.
inline constexpr double frame = 0.02;

/// Builds the standard test scene around `objects` (JSON object descriptions, comma separated).
/// The hero "/Hero" stands at `hero`; "/Stats" has strangth 10; "/Shack" carries the shake.
std::string sceneWith(const std::string& objects, const std::string& hero = "[100, 100, 0]");

/// The shared templates: "shot" (a hero shot), "coin", "number" (a damage number), "bullet"
/// (a plain shot with a body), "enemyBullet" (with enamybullet), "grunt" (an enemy body without behaviours)
/// and the empty "a" to "e".
const std::string& templates();

/// A stage with a temporary data folder, so the hero record never touches a real save.
class EnemyStage : public platform::Stage {
public:
    explicit EnemyStage(const std::string& objects, const std::string& hero = "[100, 100, 0]");

    /// A hero shot appears on the object at `path`; one frame runs (its contact and the ticks after
    /// it), and the shot is cleared away.
    void hit(const std::string& path);
    /// Spawns a copy of a shared template at a position.
    platform::ObjectRef spawn(const std::string& templateName, platform::Vec3 at);
    /// Root objects with this name (spawned copies are named after their template).
    std::vector<platform::Object*> roots(const std::string& name) const;
    /// The texts of the damage numbers shown so far, oldest first.
    std::vector<std::string> numbers() const;
    /// A described field of the first component of `className` on the object at `path`, as the dump shows it.
    platform::Json field(const std::string& path, const std::string& className, const std::string& name) const;
    /// Times the camera shake has been started.
    int shakes() const;
};

}  // namespace enemy_testing
