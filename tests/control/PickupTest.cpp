// The hero's pickups: health, mana, coins and the cure, collected on contact with its body.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/obgectDestroer.hpp"
#include "control/playerTriger.hpp"
#include "hero/health.hpp"
#include "hero/mana.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/testing/Stage.hpp"

using arcwood::health;
using arcwood::mana;
using platform::Stage;

namespace {

/// Notes health::HP at each physics step, to see it between a pickup and health's next tick.
class PickupHpProbe : public platform::Behaviour {
    ARCWOOD_COMPONENT(PickupHpProbe);
    // Holds one reading for each physics step, in order, so an index tells which step of a frame
    // it came from.
    std::vector<float> seen;
    void physicsTick() override { seen.push_back(health::HP); }
};

// Registering the class lets a scene create it by name. Its description stays empty because it has
// no fields for a scene to set.
ARCWOOD_REGISTER(PickupHpProbe);
void PickupHpProbe::describe(platform::Describer<PickupHpProbe>&) {}

constexpr double frame = 0.02;

// Pickups lie apart from the hero until a test moves them onto it.
std::string pickupScene(const std::string& heroExtra = "", const std::string& more = "") {
    // The two texts are joined differently: heroExtra goes before another component and must end
    // with a comma, while more follows the last object and must begin with one. Money starts at 7,
    // the base for the counts expected below.
    return R"({"settings": {"gravity": [0, 0]}, "objects": [
      {"name": "Stats", "tag": "heroStats", "components": {"heroStats": {"health": 100, "money": 7}}},
      {"name": "Hero", "tag": "Player", "components": {
        "RigidBody": {"gravityScale": 0}, "Collider": {"shape": "circle", "radius": 0.5},
        )" +
           heroExtra + R"(
        "playerTriger": {"hs": "/Stats"}}},
      {"name": "Buttons", "components": {
        "Button": {"onClick": [{"object": "/Hero", "behaviour": "playerTriger", "operation": "HPpotion"}]},
        "Button#2": {"onClick": [{"object": "/Hero", "behaviour": "playerTriger", "operation": "MPpotion"}]}}},
      {"name": "A", "tag": "money", "position": [10, 0, 0], "components": {"Collider": {"size": [0.3, 0.3], "isTrigger": true}}},
      {"name": "B", "tag": "money", "position": [-10, 0, 0], "components": {"Collider": {"size": [0.3, 0.3], "isTrigger": true}}}
      )" + more +
           R"(
    ]})";
}

// The leading comma fits the place where pickupScene() appends further objects.
std::string pickup(const std::string& name, const std::string& tag) {
    return R"(, {"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [0, 10, 0],
               "components": {"Collider": {"size": [0.3, 0.3], "isTrigger": true}}})";
}

// This only moves the pickup. The contact is found in a later physics step, so a step has to
// follow before any effect can be checked.
void touch(Stage& s, const std::string& path) { s.object(path).setPosition(s.object("/Hero").position()); }

}  // namespace

TEST(Pickup, EachTagHasItsEffectAndThePickupGoes) {
    struct Case {
        std::string tag;
        float hp;
        float mp;
        int money;
        bool cure;
        bool taken;
    };
    // Potions add 20 to their own value, 50 to 70 or 30 to 50, and a coin adds 1 to the 7. The
    // last two rows show that an unrelated tag or an empty one changes nothing and leaves the
    // object in place.
    const Case cases[] = {
        {"HPpotion", 70.0f, 30.0f, 7, false, true}, {"MPpotion", 50.0f, 50.0f, 7, false, true},
        {"money", 50.0f, 30.0f, 8, false, true},    {"PFpotion", 50.0f, 30.0f, 7, true, true},
        {"bollet", 50.0f, 30.0f, 7, false, false},  {"", 50.0f, 30.0f, 7, false, false},
    };
    for (const Case& c : cases) {
        Stage s(pickupScene("", pickup("P", c.tag)));
        s.step(1, frame);
        health::HP = 50.0f;
        mana::MP = 30.0f;
        touch(s, "/P");
        s.step(1, frame);
        EXPECT_FLOAT_EQ(health::HP, c.hp) << c.tag;
        EXPECT_FLOAT_EQ(mana::MP, c.mp) << c.tag;
        EXPECT_EQ(s.get<arcwood::heroStats>("/Stats").money, c.money) << c.tag;
        EXPECT_EQ(arcwood::obgectDestroer::stopThePosion, c.cure) << c.tag;
        EXPECT_EQ(s.engine.findByPath("/P") == nullptr, c.taken) << c.tag;
    }
}

TEST(Pickup, HealthPickupOverTheMaximumLastsUntilHealthsNextTick) {
    Stage s(pickupScene("\"PickupHpProbe\": {},", pickup("Potion", "HPpotion") + R"(,
      {"name": "HealthBar", "components": {"Image": {}, "health": {"hs": "/Stats", "DeathSeane": "/Death"}}},
      {"name": "Death", "active": false})"));
    s.step(1, 0.04);
    ASSERT_FLOAT_EQ(health::HP, 100.0f);
    health::HP = 95.0f;
    touch(s, "/Potion");
    auto& probe = s.get<PickupHpProbe>("/Hero");
    // The warm-up frame has already left readings here, so they are dropped to keep just the two
    // from the frame under test.
    probe.seen.clear();
    s.step(1, 0.04);  // two physics steps: the pickup in the first, the probe looks in the second
    ASSERT_EQ(probe.seen.size(), 2u);
    // The probe's tick comes before the contacts of its own step, so the first reading is still
    // 95. The second sees 95 + 20 = 115, before health's tick at the end of the frame cuts it to
    // 100.
    EXPECT_FLOAT_EQ(probe.seen[0], 95.0f);
    EXPECT_FLOAT_EQ(probe.seen[1], 115.0f);
    EXPECT_FLOAT_EQ(health::HP, 100.0f) << "health's tick brings it back to the maximum";
}

TEST(Pickup, TwoCoinsInOneFrameAddTwo) {
    Stage s(pickupScene());
    s.step(1, frame);
    // Both coins are moved before the same step, so the hero gets two contacts in one frame: 7 + 1
    // + 1 = 9.
    touch(s, "/A");
    touch(s, "/B");
    s.step(1, frame);
    EXPECT_EQ(s.get<arcwood::heroStats>("/Stats").money, 9);
    EXPECT_EQ(s.engine.findByPath("/A"), nullptr);
    EXPECT_EQ(s.engine.findByPath("/B"), nullptr);
}

TEST(Pickup, CoinTouchingTwoCollidersOfTheHeroCountsOnce) {
    // The extra box overlaps the hero's circle, so one coin touches two colliders at once. It must
    // still count once, 7 to 8, although it is not yet gone when the second contact arrives.
    Stage s(pickupScene(R"("Collider#2": {"size": [1, 1]},)"));
    s.step(1, frame);
    touch(s, "/A");
    s.step(1, frame);
    EXPECT_EQ(s.get<arcwood::heroStats>("/Stats").money, 8);
}

TEST(Pickup, MoneyStopsAtTheTopOfTheRecord) {
    Stage s(pickupScene());
    s.step(1, frame);
    auto& stats = s.get<arcwood::heroStats>("/Stats");
    // This is the largest 32-bit signed value, where adding one would overflow. The total stays
    // put, but the coin is still collected.
    stats.money = 2147483647;
    touch(s, "/A");
    s.step(1, frame);
    EXPECT_EQ(stats.money, 2147483647);
    EXPECT_EQ(s.engine.findByPath("/A"), nullptr);
}

TEST(Pickup, PotionButtonsAddTwentyEach) {
    Stage s(pickupScene());
    s.step(1, frame);
    health::HP = 10.0f;
    mana::MP = 5.0f;
    platform::Object& buttons = s.object("/Buttons");
    // Both buttons sit on one object, so they are reached through its component list, and the cast
    // skips any component that is not a button. Their order does not matter because each click
    // changes a different value.
    for (const auto& c : buttons.components())
        if (auto* b = dynamic_cast<platform::Button*>(c.get())) b->click();
    EXPECT_FLOAT_EQ(health::HP, 30.0f);
    EXPECT_FLOAT_EQ(mana::MP, 25.0f);
}
