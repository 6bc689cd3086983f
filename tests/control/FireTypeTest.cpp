// The hero's two weapons: cooldowns against the shared cooldown length, mana for the secondary
// weapon, the equipped kind's template and force, the control swap and the bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "control/fireType.hpp"
#include "control/obgectDestroer.hpp"
#include "hero/mana.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/testing/Stage.hpp"

using arcwood::fireType;
using platform::Stage;

namespace {

// 1/32 s frames add up exactly to the 0.5 s cooldown.
constexpr double frame = 1.0 / 32.0;

// Each test overrides just the fields it needs with designated initializers. The two kinds are
// indexes into lists that have four entries by default, so 0 to 3 are the valid values.
struct SceneOptions {
    int wapenType = 0;
    int scanderyWapenType = 0;
    // A timed object publishing this cooldown length; none when negative.
    float cooldown = 0.5f;
    // This text and the speeds are pasted into the scene as they are, so both must be complete
    // JSON arrays. Tests shorten them to put a kind past the end of one list.
    std::string bullets = R"(["b0", "b1", "b2", "b3"])";
    std::string speeds = "[100, 200, 300, 400]";
};

// The hero at (1, 2) turned -90 degrees, so its gun at local (0, 0.5) sits at (1.5, 2) aiming +x.
std::string weaponScene(const SceneOptions& o) {
    // The fragment carries its own trailing comma because it sits between two entries of the
    // objects array; the empty string leaves that array valid. Its life of 1000 s keeps the timed
    // object publishing throughout a test.
    const std::string cooldown =
        o.cooldown < 0.0f ? std::string()
                          : R"({"name": "Cooldown", "components": {"obgectDestroer": {"startTimeBtweenShots": 1000,
                                 "startUseTimer": )" +
                                std::to_string(o.cooldown) + "}}},";
    // The bullet templates inherit everything from b0 and differ by name alone, which is how
    // copies() tells which one was fired. Gravity is off, so a bullet's velocity comes from the
    // firing force alone.
    return R"({"settings": {"gravity": [0, 0]},
      "templates": {
        "b0": {"tag": "bollet", "components": {"RigidBody": {"gravityScale": 0, "mass": 1},
               "Collider": {"shape": "circle", "radius": 0.1, "isTrigger": true}, "SpriteRenderer": {}}},
        "b1": {"base": "b0", "name": "b1"}, "b2": {"base": "b0", "name": "b2"}, "b3": {"base": "b0", "name": "b3"},
        "s0": {"base": "b0", "name": "s0"}, "s1": {"base": "b0", "name": "s1"},
        "s2": {"base": "b0", "name": "s2"}, "s3": {"base": "b0", "name": "s3"}
      },
      "objects": [
        {"name": "Stats", "tag": "heroStats", "components": {"heroStats": {"wapenType": )" +
           std::to_string(o.wapenType) + R"(, "scanderyWapenType": )" + std::to_string(o.scanderyWapenType) + R"(}}},
        )" +
           cooldown + R"(
        {"name": "Hero", "position": [1, 2, 0], "rotation": -90,
         "components": {"fireType": {"hs": "/Stats", "gun": "/Hero/Gun",
           "bullet": )" +
           o.bullets + R"(, "bulletSpeed": )" + o.speeds + R"(,
           "scanderBullet": ["s0", "s1", "s2", "s3"], "scanderyBulletSpeed": [50, 60, 70, 80],
           "switchWapen": ["/Canvas/Primary", "/Canvas/Secondary"]}},
         "children": [{"name": "Gun", "position": [0, 0.5, 0]}]},
        {"name": "Canvas", "children": [
          {"name": "Primary", "components": {"Image": {"fillMethod": "radial"},
            "Button": {"onClick": [{"object": "/Hero", "behaviour": "fireType", "operation": "Fire"}]}}},
          {"name": "Secondary", "components": {"Image": {"fillMethod": "radial"},
            "Button": {"onClick": [{"object": "/Hero", "behaviour": "fireType", "operation": "ScanderyFire"}]}}},
          {"name": "Swap", "components": {
            "Button": {"onClick": [{"object": "/Hero", "behaviour": "fireType", "operation": "Switch"}]}}}
        ]}
      ]})";
}

// Spawned bullets become root objects that bear their template's name, so counting roots by exact
// name counts the shots taken so far. An id that no longer resolves is skipped.
int copies(const Stage& s, const std::string& name) {
    int n = 0;
    for (platform::SlotId id : s.engine.roots())
        if (const platform::Object* o = s.engine.resolveObject(id); o && o->name == name) ++n;
    return n;
}

float primaryBar(const Stage& s) { return s.get<platform::Image>("/Canvas/Primary").fillAmount(); }
// The secondary control starts hidden, yet its bar can still be read by path and is kept up to
// date.
float secondaryBar(const Stage& s) { return s.get<platform::Image>("/Canvas/Secondary").fillAmount(); }

}  // namespace

TEST(FireType, PrimaryShotWaitsForTheCooldownWhileTheRestedSecondaryBarStaysFull) {
    Stage s(weaponScene({}));
    // Twenty frames make 0.625 s, longer than the 0.5 s cooldown, so both timers rest at their cap
    // before the first shot.
    s.step(20, frame);
    ASSERT_FLOAT_EQ(arcwood::obgectDestroer::useTimer, 0.5f);
    EXPECT_FLOAT_EQ(primaryBar(s), 1.0f);

    s.get<platform::Button>("/Canvas/Primary").click();
    ASSERT_EQ(copies(s, "b0"), 1);
    // Starting below zero lets the first reading, which is 0, pass the strictly greater check.
    float previous = -1.0f;
    for (int i = 1; i <= 15; ++i) {
        s.step(1, frame);
        // A click in every frame also shows that a refused shot does not restart the timer. At i =
        // 15 the timer holds 15/32 = 0.46875 s, still short of 0.5.
        s.get<platform::Button>("/Canvas/Primary").click();
        EXPECT_EQ(copies(s, "b0"), 1) << "refused " << i << "/32 s after the shot";
        EXPECT_GT(primaryBar(s), previous);
        // At i = 8 the timer already holds 8/32 s, but the bar was filled from 7/32 s: divided by
        // 0.5 that gives 7/16 = 0.4375.
        EXPECT_FLOAT_EQ(primaryBar(s), static_cast<float>(i - 1) / 16.0f) << "the bar lags the timer by a frame";
        EXPECT_FLOAT_EQ(secondaryBar(s), 1.0f);
        previous = primaryBar(s);
    }
    // The sixteenth frame brings the timer to exactly 0.5 s. The bar needs one more frame to show
    // it as full.
    s.step(1, frame);
    EXPECT_FLOAT_EQ(s.get<fireType>("/Hero").timer, 0.5f);
    s.step(1, frame);
    EXPECT_FLOAT_EQ(primaryBar(s), 1.0f);
    s.get<platform::Button>("/Canvas/Primary").click();
    EXPECT_EQ(copies(s, "b0"), 2);
}

TEST(FireType, CooldownsStopWhileTimeIsStopped) {
    Stage s(weaponScene({}));
    s.step(20, frame);
    auto& fire = s.get<fireType>("/Hero");
    fire.Fire();
    s.engine.time.timeScale = 0.0f;
    // A hundred frames would be 3.125 s of unscaled time, many times the cooldown, so the refused
    // shot below shows that the timer follows scaled time.
    s.step(100, frame);
    fire.Fire();
    EXPECT_EQ(copies(s, "b0"), 1);
    EXPECT_FLOAT_EQ(fire.timer, 0.0f);
    s.engine.time.timeScale = 1.0f;
    // Counting resumes from zero, so a full sixteen frames are needed again; nothing was saved up
    // during the stop.
    s.step(16, frame);
    fire.Fire();
    EXPECT_EQ(copies(s, "b0"), 2);
}

TEST(FireType, ChangedCooldownLengthMovesTheCapsOnTheNextTick) {
    Stage s(weaponScene({}));
    s.step(20, frame);
    auto& fire = s.get<fireType>("/Hero");
    auto& source = s.get<arcwood::obgectDestroer>("/Cooldown");
    // The length is changed on the timed object and not on the weapon, so the new value has to
    // travel through the published useTimer before the caps move.
    source.startUseTimer = 0.25f;
    s.step(1, frame);
    EXPECT_FLOAT_EQ(fire.timer, 0.25f) << "a resting timer drops to the shorter length";
    source.startUseTimer = 1.0f;
    // The timer leaves its old cap of 0.25 s and reaches 0.28125 s in this frame, far below the
    // new length of 1 s.
    s.step(1, frame);
    fire.Fire();
    EXPECT_EQ(copies(s, "b0"), 0) << "a ready weapon waits for the longer length";
    // From 0.25 s, the one frame above and these 23 add 24/32 = 0.75 s, which lands exactly on the
    // new length.
    s.step(23, frame);
    fire.Fire();
    EXPECT_EQ(copies(s, "b0"), 1);
}

TEST(FireType, SecondaryShotCostsTenManaAndNeedsThem) {
    struct Case {
        float mp;
        int shots;
        float mpAfter;
    };
    // The cases sit on and around the price: 10 is just enough and leaves 0, 9.5 is refused with
    // nothing taken, and 35 pays once and leaves 25.
    for (const Case c : {Case{10.0f, 1, 0.0f}, Case{9.5f, 0, 9.5f}, Case{35.0f, 1, 25.0f}}) {
        Stage s(weaponScene({.scanderyWapenType = 1}));
        s.step(20, frame);
        arcwood::mana::MP = c.mp;
        auto& fire = s.get<fireType>("/Hero");
        fire.ScanderyFire();
        EXPECT_EQ(copies(s, "s1"), c.shots) << "MP " << c.mp;
        EXPECT_FLOAT_EQ(arcwood::mana::MP, c.mpAfter) << "MP " << c.mp;
        // A refused shot must leave the timer at its cap; restarting it would make the player wait
        // for a shot that never happened.
        EXPECT_FLOAT_EQ(fire.scandryTimer, c.shots == 1 ? 0.0f : 0.5f) << "MP " << c.mp;
        EXPECT_FLOAT_EQ(fire.timer, 0.5f) << "the primary weapon keeps its own cooldown";
        s.step(1, frame);
        // After a shot the timer already holds 1/32 s here, but the bar still shows 0 because it
        // lags by one frame.
        EXPECT_FLOAT_EQ(secondaryBar(s), c.shots == 1 ? 0.0f : 1.0f) << "MP " << c.mp;
    }
}

TEST(FireType, EquippedKindFiresItsTemplateWithItsForceAlongTheGun) {
    for (int kind = 0; kind < 4; ++kind) {
        Stage s(weaponScene({.wapenType = kind}));
        // Thirty frames of 0.02 s make 0.6 s, enough to get past the cooldown before the single
        // shot.
        s.step(30, 0.02);
        s.get<fireType>("/Hero").Fire();
        const std::string name = "b" + std::to_string(kind);
        ASSERT_EQ(copies(s, name), 1) << name;
        platform::Object& shot = s.object("/" + name);
        EXPECT_EQ(shot.tag, "bollet");
        EXPECT_NEAR(shot.position().x, 1.5f, 1e-5f);
        EXPECT_NEAR(shot.position().y, 2.0f, 1e-5f);
        EXPECT_NEAR(platform::zAngleDegrees(shot.rotation()), -90.0f, 1e-3f);
        s.step(1, 0.02);
        // One 0.02 s step of the continuous force on a body of mass 1.
        const float speed = 100.0f * static_cast<float>(kind + 1);
        // For kind 2 the listed force is 300, so one step gives 300 * 0.02 / 1 = 6 units per
        // second along x. The y part stays at zero because the gun points along +x.
        const platform::Vec2 v = shot.get<platform::RigidBody>().velocity();
        EXPECT_NEAR(v.x, speed * 0.02f, 1e-3f) << name;
        EXPECT_NEAR(v.y, 0.0f, 1e-3f) << name;
    }
}

TEST(FireType, ChangingTheEquippedKindActsOnTheNextShot) {
    // Without a timed object there is no cooldown to wait for, so both shots can be fired without
    // a frame between them, and only the changed kind can tell them apart.
    Stage s(weaponScene({.wapenType = 2, .cooldown = -1.0f}));
    s.step(1, frame);
    auto& fire = s.get<fireType>("/Hero");
    fire.Fire();
    s.get<arcwood::heroStats>("/Stats").wapenType = 3;
    fire.Fire();
    EXPECT_EQ(copies(s, "b2"), 1);
    EXPECT_EQ(copies(s, "b3"), 1);
}

TEST(FireType, KindOutsideZeroToThreeNeverFires) {
    // The values lie just below the range, just above it and far above it.
    for (const int kind : {-1, 4, 99}) {
        Stage s(weaponScene({.wapenType = kind, .scanderyWapenType = kind, .cooldown = -1.0f}));
        s.step(2, frame);
        // Fifty mana would pay for a secondary shot, so a refusal here can only come from the
        // kind, and the unchanged amount shows that nothing was charged for it.
        arcwood::mana::MP = 50.0f;
        s.get<fireType>("/Hero").Fire();
        s.get<fireType>("/Hero").ScanderyFire();
        // The three roots are Stats, Hero and Canvas, as no Cooldown object is in this scene. Any
        // bullet spawned under whatever name would be a fourth.
        EXPECT_EQ(s.engine.roots().size(), 3u) << "kind " << kind;
        EXPECT_FLOAT_EQ(arcwood::mana::MP, 50.0f);
    }
}

TEST(FireType, KindBeyondAShortListFailsOnlyThatCall) {
    struct Case {
        std::string bullets;
        std::string speeds;
    };
    // Kind 2 lies past the two bullets in the first case and past the single speed in the second,
    // so either list being too short is enough to stop the shot.
    for (const Case& c :
         {Case{R"(["b0", "b1"])", "[100, 200, 300, 400]"}, Case{R"(["b0", "b1", "b2", "b3"])", "[100]"}}) {
        Stage s(weaponScene({.wapenType = 2, .bullets = c.bullets, .speeds = c.speeds}));
        s.step(20, frame);
        // The shot goes through the button and not through a direct call; the failure then turns
        // up in the engine's log, where the search below finds it.
        s.get<platform::Button>("/Canvas/Primary").click();
        EXPECT_EQ(copies(s, "b2"), 0) << c.bullets << " " << c.speeds;
        EXPECT_FLOAT_EQ(s.get<fireType>("/Hero").timer, 0.5f) << "no shot, so no cooldown";
        const auto& log = s.engine.log.lines();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const platform::Log::Line& l) {
            return l.text.find("outside a list") != std::string::npos;
        }));
        // Kind 0 is inside both lists in either case, and the timer was not restarted, so the
        // weapon is ready at once.
        s.get<arcwood::heroStats>("/Stats").wapenType = 0;
        s.step(1, frame);  // a button takes one click a frame
        s.get<platform::Button>("/Canvas/Primary").click();
        EXPECT_EQ(copies(s, "b0"), 1) << "the next call with a listed kind fires";
    }
}

TEST(FireType, SwapButtonShowsPrimarySecondaryPrimary) {
    Stage s(weaponScene({}));
    s.step(1, frame);
    platform::Object& primary = s.object("/Canvas/Primary");
    platform::Object& secondary = s.object("/Canvas/Secondary");
    EXPECT_TRUE(primary.activeSelf());
    EXPECT_FALSE(secondary.activeSelf());
    // The first press leaves the primary control shown, as it was at the start; the second press
    // is the first one to bring up the secondary.
    const bool primaryShown[] = {true, false, true};
    for (const bool shown : primaryShown) {
        s.get<platform::Button>("/Canvas/Swap").click();
        s.step(1, frame);
        EXPECT_EQ(primary.activeSelf(), shown);
        EXPECT_EQ(secondary.activeSelf(), !shown);
    }
    // Only the control that is shown can be pressed.
    arcwood::mana::MP = 10.0f;
    s.get<platform::Button>("/Canvas/Secondary").click();
    EXPECT_EQ(copies(s, "s0"), 0);
}

TEST(FireType, BeforeAnyTimedObjectEveryShotGoesAndTheBarsShowFull) {
    Stage s(weaponScene({.cooldown = -1.0f}));
    s.step(3, frame);
    // Twenty mana pays for two secondary shots, 20 to 10 to 0, so the third call is refused for
    // lack of mana and not because of a cooldown.
    arcwood::mana::MP = 20.0f;
    auto& fire = s.get<fireType>("/Hero");
    fire.Fire();
    fire.Fire();
    fire.ScanderyFire();
    fire.ScanderyFire();
    fire.ScanderyFire();
    EXPECT_EQ(copies(s, "b0"), 2);
    EXPECT_EQ(copies(s, "s0"), 2);
    EXPECT_FLOAT_EQ(arcwood::mana::MP, 0.0f);
    s.step(1, frame);
    // With a cooldown length of zero the timer is capped at 0, and the bars must read full instead
    // of showing the fraction 0/0.
    EXPECT_FLOAT_EQ(fire.timer, 0.0f);
    EXPECT_FLOAT_EQ(primaryBar(s), 1.0f);
    EXPECT_FLOAT_EQ(secondaryBar(s), 1.0f);
}
