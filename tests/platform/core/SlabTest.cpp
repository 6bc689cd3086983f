// Objects and components sit in reused storage: a destroyed one leaves its cell to the next
// made, and handles to it still know it is gone.
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/testing/Stage.hpp"

namespace {

// Each body on its own spot of a grid, two units apart: stacked at one point, thousands of
// bodies would make Box2D work out millions of contacts in every step.
platform::Object& makeBody(platform::Engine& e, int i) {
    platform::Object& o = e.createObject("B" + std::to_string(i));
    o.setPosition(platform::Vec3(static_cast<float>(i % 64) * 2.0f, static_cast<float>(i / 64) * 2.0f, 0.0f));
    e.addComponent<platform::RigidBody>(o).gravityScale = 0.0f;
    e.addComponent<platform::Collider>(o);
    e.createObject("Child", o.ref());
    return o;
}

}  // namespace

TEST(Slab, ReusedCellsLeaveOldHandlesEmpty) {
    platform::Stage s(R"({"objects": []})");
    platform::Engine& e = s.engine;
    struct Case {
        int made, destroyed;
    };
    for (const Case c : {Case{1, 1}, Case{300, 150}, Case{600, 599}}) {
        std::vector<platform::ObjectRef> objects;
        std::vector<platform::Ref<platform::RigidBody>> bodies;
        for (int i = 0; i < c.made; ++i) {
            platform::Object& o = makeBody(e, i);
            objects.push_back(o.ref());
            bodies.push_back(platform::refTo(o.get<platform::RigidBody>()));
        }
        for (int i = 0; i < c.destroyed; ++i) e.destroy(*objects[static_cast<std::size_t>(i)]);
        e.runFrame(0.02);
        // The freed cells are taken again by objects made after the destroys.
        for (int i = 0; i < c.destroyed; ++i) makeBody(e, 1000 + i);
        for (int i = 0; i < c.made; ++i) {
            const bool gone = i < c.destroyed;
            EXPECT_EQ(objects[static_cast<std::size_t>(i)].isValid(), !gone) << c.made << " #" << i;
            EXPECT_EQ(bodies[static_cast<std::size_t>(i)].isValid(), !gone) << c.made << " #" << i;
            if (!gone) {
                EXPECT_EQ(objects[static_cast<std::size_t>(i)]->name, "B" + std::to_string(i));
            }
        }
        EXPECT_EQ(e.physics().bodyCount(), c.made);
        e.clearScene();
        EXPECT_EQ(e.objectCount(), 0);
        EXPECT_EQ(e.physics().bodyCount(), 0);
    }
}

TEST(Slab, ObjectsAndTheirComponentsKeepTheirAddressesAsStorageGrows) {
    platform::Stage s(R"({"objects": []})");
    platform::Engine& e = s.engine;
    platform::Object& first = makeBody(e, 0);
    const auto* body = &first.get<platform::RigidBody>();
    for (int i = 1; i < 2000; ++i) makeBody(e, i);
    EXPECT_EQ(&first, e.findByPath("/B0"));
    EXPECT_EQ(body, &first.get<platform::RigidBody>());
    EXPECT_EQ(e.objectCount(), 4000);
    e.runFrame(0.02);
    EXPECT_EQ(first.child(0).name, "Child");
}
