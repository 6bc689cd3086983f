// Timed objects: their life, the published cooldown length, and the poison with its two ticks,
// the shake, the screen effect and the cure. Contacts come from real trigger colliders.
#include <gtest/gtest.h>

#include <string>

#include "control/cam.hpp"
#include "control/obgectDestroer.hpp"
#include "hero/health.hpp"
#include "platform/view/Animator.hpp"
#include "platform/testing/Stage.hpp"

using arcwood::cam;
using arcwood::health;
using arcwood::obgectDestroer;
using platform::Stage;

namespace {

// Frames of one fixed step each.
constexpr double frame = 0.02;

// The hero's dynamic body starts inside the poisonous area, so the contact begins in the first step.
// Its pickups here need no record.
std::string poisonScene(bool withShake,
                        const std::string& hazard = R"("startTimeBtweenShots": 1000, "damgeOverTime": 1)") {
    // The fragment ends in a comma because another object follows it. Leaving it out checks that
    // the poison still does its damage when no shake object exists.
    const std::string shake =
        withShake
            ? R"({"name": "ScreenShack", "tag": "screenShack", "components": {"Shake": {"cameraAnime": "/Camera"}}},)"
            : "";
    // The hazard text is followed by a comma and more fields, so it must not end with one. The
    // effect object starts inactive and is shown by the camera's component while boolEffact[0] is
    // set; the cure lies well away from the hero until a test moves it.
    return R"({"settings": {"gravity": [0, 0]}, "objects": [
      {"name": "Hero", "tag": "Player", "position": [3, 0, 0], "components": {
        "RigidBody": {"gravityScale": 0, "freezeRotation": true},
        "Collider": {"shape": "circle", "radius": 0.4},
        "playerTriger": {}}},
      {"name": "Hazard", "position": [3, 0, 0], "components": {
        "Collider": {"size": [1, 1], "isTrigger": true},
        "obgectDestroer": {)" +
           hazard + R"(, "damge": 5, "isTheAttackPoisen": true, "startUseTimer": 0.5}}},
      )" + shake +
           R"(
      {"name": "Camera", "position": [0, 0, -10], "components": {
        "Animator": {}, "cam": {"target": "/Hero", "objectEffact": ["/Camera/PoisonEffect"]}},
       "children": [{"name": "PoisonEffect", "active": false}]},
      {"name": "Cure", "tag": "PFpotion", "position": [-5, 0, 0], "components": {
        "Collider": {"size": [0.5, 0.5], "isTrigger": true}}}
    ]})";
}

// The count of this trigger on the camera's animator stands for the number of shakes, one for each
// tick of damage.
int shakes(const Stage& s) { return s.get<platform::Animator>("/Camera").triggerCount("shack"); }
bool effectShown(const Stage& s) { return s.object("/Camera/PoisonEffect").activeSelf(); }

}  // namespace

TEST(ObgectDestroer, PoisonTakesTwoTicksOneSecondApartThenStops) {
    for (const bool withShake : {true, false}) {
        Stage s(poisonScene(withShake));
        // The scene has no health component, so nothing caps or resets this shared value and each
        // change comes from the hazard.
        health::HP = 100.0f;
        s.step(1, frame);
        EXPECT_TRUE(cam::boolEffact[0]) << "the effect shows from the contact";
        // The samples at 0.9, 1.1, 1.9 and 2.1 s lie a tenth of a second to either side of the
        // ticks expected at 1 and 2 s, so rounding in the 0.02 s frames cannot shift a tick across
        // a check.
        s.step(44, frame);  // 0.9 s
        EXPECT_FLOAT_EQ(health::HP, 100.0f);
        EXPECT_TRUE(effectShown(s));

        s.step(10, frame);  // 1.1 s
        EXPECT_FLOAT_EQ(health::HP, 95.0f) << "with shake " << withShake;
        EXPECT_EQ(shakes(s), withShake ? 1 : 0);
        EXPECT_TRUE(cam::boolEffact[0]);
        s.step(40, frame);  // 1.9 s
        EXPECT_FLOAT_EQ(health::HP, 95.0f);
        EXPECT_TRUE(effectShown(s));

        s.step(10, frame);  // 2.1 s
        EXPECT_FLOAT_EQ(health::HP, 90.0f) << "with shake " << withShake;
        EXPECT_FALSE(cam::boolEffact[0]) << "the effect goes off with the second tick";
        EXPECT_FALSE(effectShown(s));
        s.step(200, frame);
        EXPECT_FLOAT_EQ(health::HP, 90.0f) << "no more damage follows";
        EXPECT_EQ(shakes(s), withShake ? 2 : 0);
        // The field counts ticks already taken. It stays at 2 after the poison ends, which is what
        // marks the object as spent.
        EXPECT_EQ(s.get<obgectDestroer>("/Hazard").damageDuration, 2);
    }
}

TEST(ObgectDestroer, CurePickupEndsThePoisonAtTheNextTick) {
    Stage s(poisonScene(true));
    health::HP = 100.0f;
    // Thirty frames are 0.6 s, so the poison is running but its first tick at 1 s has not come,
    // and the cure can still prevent all damage.
    s.step(30, frame);
    ASSERT_TRUE(cam::boolEffact[0]);
    // The contact is found in the next physics step; the pickup then raises the request, and the
    // hazard consumes it within that same frame.
    s.object("/Cure").setPosition(s.object("/Hero").position());
    s.step(1, frame);
    EXPECT_EQ(s.engine.findByPath("/Cure"), nullptr) << "the pickup vanishes";
    EXPECT_FALSE(obgectDestroer::stopThePosion) << "the request is consumed";
    EXPECT_FALSE(cam::boolEffact[0]);
    EXPECT_FALSE(s.get<obgectDestroer>("/Hazard").damgeStart);
    // Another 3 s covers the times of both ticks, so the full health below shows that the poison
    // was really cancelled and not just hidden.
    s.step(150, frame);
    EXPECT_FLOAT_EQ(health::HP, 100.0f);
    EXPECT_EQ(shakes(s), 0);
}

TEST(ObgectDestroer, SpentObjectNoLongerPoisonsOnANewContact) {
    Stage s(poisonScene(true));
    health::HP = 100.0f;
    // After 2.2 s both ticks are over and the object is spent.
    s.step(110, frame);
    ASSERT_FLOAT_EQ(health::HP, 90.0f);
    platform::Object& hero = s.object("/Hero");
    // Poison starts when a contact begins, so the hero has to leave the area for a few frames
    // before its return can count as a new contact.
    hero.setPosition({3.0f, -5.0f, 0.0f});
    s.step(5, frame);
    hero.setPosition({3.0f, 0.0f, 0.0f});
    s.step(1, frame);
    const auto& hazard = s.get<obgectDestroer>("/Hazard");
    EXPECT_NEAR(hazard.damgeTimer, 1.0f - 0.02f, 1e-4f) << "the new contact restarted the wait";
    EXPECT_FALSE(hazard.damgeStart) << "and the same frame's tick ended it";
    EXPECT_FALSE(cam::boolEffact[0]);
    s.step(200, frame);
    EXPECT_FLOAT_EQ(health::HP, 90.0f);
    EXPECT_EQ(shakes(s), 2);
}

TEST(ObgectDestroer, PoisonQuickerThanAFrameStopsAfterARenewedContact) {
    // Every frame is a poison tick, so a renewed contact ticks in its own frame and counts past two.
    Stage s(poisonScene(true, R"("startTimeBtweenShots": 1000, "damgeOverTime": 0.01)"));
    health::HP = 100.0f;
    // The wait of 0.01 s is shorter than a 0.02 s frame, so both ticks have long passed after ten
    // frames.
    s.step(10, frame);
    ASSERT_FLOAT_EQ(health::HP, 90.0f);
    platform::Object& hero = s.object("/Hero");
    hero.setPosition({3.0f, -5.0f, 0.0f});
    s.step(3, frame);
    hero.setPosition({3.0f, 0.0f, 0.0f});
    s.step(30, frame);
    // Here the renewed contact deals damage before the object can stop itself, so the count goes
    // from 2 to 3 and health from 90 to 85. The 30 frames since the return show that the count
    // going past 2 still ends the poison.
    EXPECT_EQ(s.get<obgectDestroer>("/Hazard").damageDuration, 3);
    EXPECT_FLOAT_EQ(health::HP, 85.0f) << "the extra tick ends the poison";
    EXPECT_FALSE(cam::boolEffact[0]);
}

TEST(ObgectDestroer, ObjectEndingWhilePoisoningTakesTheEffectWithIt) {
    Stage s(poisonScene(true, R"("startTimeBtweenShots": 0.5, "damgeOverTime": 1)"));
    health::HP = 100.0f;
    s.step(10, frame);
    ASSERT_TRUE(cam::boolEffact[0]);
    // Thirty frames in total are 0.6 s, past the object's life of 0.5 s but before its first tick
    // at 1 s, so it ends without having done damage.
    s.step(20, frame);
    EXPECT_EQ(s.engine.findByPath("/Hazard"), nullptr);
    EXPECT_FALSE(cam::boolEffact[0]);
    // The flag is cleared as the object goes; the camera needs one more frame to hide the effect
    // object that depends on it.
    s.step(1, frame);
    EXPECT_FALSE(effectShown(s));
    EXPECT_FLOAT_EQ(health::HP, 100.0f);
}

TEST(ObgectDestroer, EndsAfterItsLifeHavingPublishedItsCooldownLength) {
    struct Case {
        float life;
        int framesAlive;  // frames after which it still exists
    };
    // Eight frames of 1/32 s use up 0.25 s exactly, yet the object goes only in the ninth. With a
    // life of zero it still gets one frame, long enough to publish its length.
    for (const Case c : {Case{0.0f, 0}, Case{0.25f, 8}}) {
        Stage s(R"({"objects": [{"name": "Shot", "components": {"obgectDestroer": {"startTimeBtweenShots": )" +
                std::to_string(c.life) + R"(, "startUseTimer": 0.7}}}]})");
        s.step(c.framesAlive, 1.0 / 32.0);
        EXPECT_NE(s.engine.findByPath("/Shot"), nullptr) << "life " << c.life;
        s.step(1, 1.0 / 32.0);
        EXPECT_EQ(s.engine.findByPath("/Shot"), nullptr) << "life " << c.life;
        EXPECT_FLOAT_EQ(obgectDestroer::useTimer, 0.7f) << "published on its last frame";
        s.step(5, 1.0 / 32.0);
        EXPECT_FLOAT_EQ(obgectDestroer::useTimer, 0.7f) << "kept when no timed object is left";
    }
}

TEST(ObgectDestroer, CureRequestWaitsForATimedObject) {
    Stage s(R"({"objects": []})", R"({"Hazard": {"components": {"obgectDestroer": {"startTimeBtweenShots": 10}}}})");
    obgectDestroer::stopThePosion = true;
    // Both flags are shared state set by hand, with no object to act on them. They must survive
    // the empty frames and be cleared in the first frame of the spawned object.
    cam::boolEffact[0] = true;
    s.step(10, frame);
    EXPECT_TRUE(obgectDestroer::stopThePosion);
    s.engine.spawn(s.engine.content()->findTemplate("Hazard"), platform::Vec3(0.0f), platform::identityRotation());
    s.step(1, frame);
    EXPECT_FALSE(obgectDestroer::stopThePosion);
    EXPECT_FALSE(cam::boolEffact[0]);
}
