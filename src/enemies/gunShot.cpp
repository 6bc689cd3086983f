/*
 * Spawns shots and pushes them along the gun's up direction; coins are shots as well.
 */
#include "enemies/gunShot.hpp"

#include "platform/core/Engine.hpp"
#include "platform/physics/RigidBody.hpp"

namespace arcwood {

platform::ObjectRef fireShot(const platform::Template& bullet, const platform::Object& gun, float speed) {
    platform::ObjectRef shot = platform::engine().spawn(bullet, gun.position(), gun.rotation());
    const platform::Vec3 up = gun.up();
    // An up of (0.6, 0.8, 0) with speed 5 pushes by (3, 4); any z part is left out.
    shot->get<platform::RigidBody>().addForce(platform::Vec2(up.x * speed, up.y * speed));
    return shot;
}

void dropCoins(const platform::Template& coin, const platform::ObjectRef& dropPoint, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) fireShot(coin, *dropPoint, 1.0f);
}

}  // namespace arcwood
