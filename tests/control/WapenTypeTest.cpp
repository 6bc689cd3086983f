// The elemental damage table: published every frame, kept after its scene.
#include <gtest/gtest.h>

#include "control/wapenType.hpp"
#include "platform/testing/Stage.hpp"

using arcwood::wapenType;

namespace {

// Checks that the values configured on a weapon component are copied to the class's static members
// on each tick. One table drives the checks, pairing every configured field with its static
// counterpart, and the scene gives each field a different number so that a crossed pair shows up.
// Since the statics belong to the class and not to the component, they must still hold the last
// values after an empty scene has replaced the weapon's.
const char* const scene = R"({"objects": [
  {"name": "Weapon", "components": {"wapenType": {
    "ice": 1.5, "iceMilteblier": 2, "fire": 3, "fireMilteblier": 4, "electric": 5, "electricMilteblier": 6,
    "winde": 7, "windeMilteblier": 8, "earth": 9, "earthMilteblier": 10.25}}}
]})";

struct Row {
    const char* element;
    // A pointer to member, which needs a weapon to read from; published points straight at a
    // static and needs none.
    float wapenType::*configured;
    float* published;
};

const Row rows[] = {
    {"ice", &wapenType::ice, &wapenType::iceDamgeAdded},
    {"iceMilteblier", &wapenType::iceMilteblier, &wapenType::iceDamgeMilteblier},
    {"fire", &wapenType::fire, &wapenType::fireDamgeAdded},
    {"fireMilteblier", &wapenType::fireMilteblier, &wapenType::fireDamgeMilteblier},
    {"electric", &wapenType::electric, &wapenType::electricDamgeAdded},
    {"electricMilteblier", &wapenType::electricMilteblier, &wapenType::electricDamgeMilteblier},
    {"winde", &wapenType::winde, &wapenType::windeDamgeAdded},
    {"windeMilteblier", &wapenType::windeMilteblier, &wapenType::windeDamgeMilteblier},
    {"earth", &wapenType::earth, &wapenType::earthDamgeAdded},
    {"earthMilteblier", &wapenType::earthMilteblier, &wapenType::earthDamgeMilteblier},
};

}  // namespace

TEST(WapenType, OneTickPublishesEachElementAlongItsRow) {
    platform::Stage s(scene, "{}", {R"({"objects": []})"});
    auto& weapon = s.get<wapenType>("/Weapon");
    for (const Row& r : rows) EXPECT_EQ(*r.published, 0.0f) << r.element << " before the first tick";
    s.step(1);
    // The scene's values rise along the rows from 1.5 to 10.25, so comparing each with the one
    // before proves them all positive and different.
    float expected = 0.0f;
    for (const Row& r : rows) {
        EXPECT_EQ(*r.published, weapon.*r.configured) << r.element;
        EXPECT_GT(*r.published, expected) << r.element << ": every row has its own value";
        expected = *r.published;
    }

    // A changed value is published on the next tick, and the table outlives the scene.
    for (const Row& r : rows) weapon.*r.configured += 100.0f;
    s.step(1);
    for (const Row& r : rows) EXPECT_EQ(*r.published, weapon.*r.configured) << r.element;
    const float iceBefore = wapenType::iceDamgeAdded;
    // Scene 1 is the empty one given to the stage's constructor, so no weapon is left there to
    // publish anything.
    s.engine.requestSceneLoad(1);
    s.step(2);
    EXPECT_EQ(wapenType::iceDamgeAdded, iceBefore);
    // The configured 10.25 plus the 100 added above; both are exact in a float, so plain equality
    // works.
    EXPECT_EQ(wapenType::earthDamgeMilteblier, 110.25f);
}
