#pragma once
#include <string>

#include "platform/content/Describe.hpp"

namespace arcwood {

/// Turns the hero's gun toward the nearest enemy in front of the hero: within `cone` degrees
/// (the whole cone, centred on the hero's facing), at most `range` units away and with no solid
/// collider (a wall) between them. With no such enemy, or with the assist switched off in the
/// player's settings, the gun sits where the content put it, keeping the hero's facing. Enemies
/// are the objects carrying a behaviour of one of the `enemyKinds` classes.
class aimAssist : public platform::Behaviour {
    ARCWOOD_COMPONENT(aimAssist);

    platform::ObjectRef hero;
    float range = 9.0f;
    float cone = 150.0f;
    platform::List<std::string> enemyKinds;

    /// The player's setting; on unless the settings file turns it off.
    static inline bool on = true;

    void begin() override;
    void tick() override;

private:
    platform::Object* nearestEnemy(const platform::Object& h) const;
    bool isEnemy(const platform::Object& o) const;

    /// The gun's own place on the hero, as the content set it.
    platform::Vec3 restPosition{0.0f};
    platform::Quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace arcwood
