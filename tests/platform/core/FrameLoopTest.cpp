// The frame loop's promises: hook order, begin before everything, time scale and fixed steps,
// destroys at the end of the frame, inactive objects, and hooks that fail alone.
#include <gtest/gtest.h>

#include "platform/Recorder.hpp"
#include "platform/testing/Stage.hpp"

#include <algorithm>
#include <memory>

using platform::Stage;
using testing_support::journal;
using testing_support::Recorder;

namespace {

// Wraps a raw, comma-separated run of object JSON in a scene without gravity. An empty string
// gives an empty object list, for tests that spawn everything themselves.
std::string sceneWith(const std::string& objects) {
    return R"({"settings": {"gravity": [0, 0]}, "objects": [)" + objects + "]}";
}

// Copies the shared journal before emptying it, so each check sees just the hooks run since the
// last clear.
std::vector<std::string> take() {
    auto j = journal();
    journal().clear();
    return j;
}

}  // namespace

TEST(FrameLoop, HooksRunInFrameOrderWithBeginFirst) {
    journal().clear();
    Stage s(sceneWith(R"({"name": "A", "components": {"Recorder": {"label": "a"}}},
                         {"name": "B", "components": {"Recorder": {"label": "b"}}})"));
    // A 0.02 s frame fills exactly one fixed step, so physicsTick runs once, between begin and
    // tick. A hook goes round both objects before the next hook starts.
    s.step(1, 0.02);
    EXPECT_EQ(take(), (std::vector<std::string>{"a:begin", "b:begin", "a:physicsTick", "b:physicsTick", "a:tick",
                                                "b:tick", "a:lateTick", "b:lateTick"}));
    s.step(1, 0.01);  // half a step: no physics this frame
    EXPECT_EQ(take(), (std::vector<std::string>{"a:tick", "b:tick", "a:lateTick", "b:lateTick"}));
}

// The begin pass also picks up what a begin spawns, so c still ticks in its first frame. What a
// tick spawns waits for the next frame's begin pass, and there it begins before a ticks.
TEST(FrameLoop, SpawnedInBeginBeginsInSamePassSpawnedInTickBeginsNextFrame) {
    journal().clear();
    Stage s(sceneWith(R"({"name": "A", "components": {"Recorder": {"label": "a", "spawnOnBegin": "child",
                                                                    "spawnOnTick": "late"}}})"),
            R"({"child": {"components": {"Recorder": {"label": "c"}}},
                "late": {"components": {"Recorder": {"label": "l"}}}})");
    // This frame and the next add up to 0.01 s, under the 0.02 s fixed step, so neither list holds
    // a physicsTick.
    s.step(1, 0.005);
    EXPECT_EQ(take(), (std::vector<std::string>{"a:begin", "c:begin", "a:tick", "c:tick", "a:lateTick", "c:lateTick"}));
    s.step(1, 0.005);
    EXPECT_EQ(take(), (std::vector<std::string>{"l:begin", "a:tick", "c:tick", "l:tick", "a:lateTick", "c:lateTick",
                                                "l:lateTick"}));
}

TEST(FrameLoop, InactiveObjectsGetNoHooksAndBeginWhenActivated) {
    journal().clear();
    Stage s(sceneWith(R"({"name": "P", "active": false, "children": [
                           {"name": "C", "components": {"Recorder": {"label": "c"}}}]})"));
    // C is not switched off itself; its inactive parent is enough to hold back begin and the fixed
    // steps that these 0.06 s would otherwise bring.
    s.step(3, 0.02);
    EXPECT_TRUE(take().empty());
    s.object("/P").setActive(true);
    s.step(1, 0.01);
    EXPECT_EQ(take(), (std::vector<std::string>{"c:begin", "c:tick", "c:lateTick"}));
    // Switching the parent off silences C after it has begun too, even in a frame long enough for
    // a fixed step.
    s.object("/P").setActive(false);
    s.step(1, 0.02);
    EXPECT_TRUE(take().empty());
}

TEST(FrameLoop, TimeScaleDrivesFixedSteps) {
    struct Case {
        float scale;
        int frames;
        int expectedSteps;
    };
    // Scaled time is carried over between frames until it fills a step of 0.02 s. At scale 0.2 a
    // frame adds 0.004 s: four frames give 0.016 s and no step, five give 0.02 s and one, ten give
    // 0.04 s and two.
    for (const Case c :
         {Case{1.0f, 10, 10}, Case{0.0f, 10, 0}, Case{0.2f, 10, 2}, Case{0.2f, 4, 0}, Case{0.2f, 5, 1}}) {
        journal().clear();
        Stage s(sceneWith(R"({"name": "A", "components": {"Recorder": {"label": "a"}}})"));
        s.engine.time.timeScale = c.scale;
        s.step(c.frames, 0.02);
        EXPECT_EQ(s.get<Recorder>("/A").physicsTicks, c.expectedSteps) << "scale " << c.scale << " frames " << c.frames;
        EXPECT_NEAR(s.engine.time.timeSinceStart, 0.02 * c.scale * c.frames, 1e-6);
    }
}

TEST(FrameLoop, LongFramesAreCappedAtAThirdOfASecond) {
    Stage s(sceneWith(R"({"name": "A", "components": {"Recorder": {"label": "a"}}})"));
    // The 5 s frame counts as 1/3 s, which holds 16 whole steps of 0.02 s (0.32 s); a 17th would
    // need 0.34 s.
    s.step(1, 5.0);
    EXPECT_FLOAT_EQ(s.engine.time.unscaledDeltaTime, 1.0f / 3.0f);
    EXPECT_EQ(s.get<Recorder>("/A").physicsTicks, 16);
}

TEST(FrameLoop, DestroyTakesEffectAtTheEndOfTheFrameAndKillsHandles) {
    journal().clear();
    Stage s(sceneWith(R"({"name": "A", "components": {"Recorder": {"label": "a", "destroySelfInTick": true}},
                          "children": [{"name": "Kid"}]},
                         {"name": "B", "components": {"Recorder": {"label": "b"}}})"));
    // Handles are taken before the step because looking the objects up by path afterwards would no
    // longer find them.
    platform::ObjectRef a = s.object("/A").ref();
    platform::ObjectRef kid = s.object("/A/Kid").ref();
    s.step(1, 0.01);
    // A asks for its own end during tick but still gets this frame's lateTick. Its child, which
    // nobody destroyed directly, goes with it.
    EXPECT_EQ(take(), (std::vector<std::string>{"a:begin", "b:begin", "a:tick", "b:tick", "a:lateTick", "b:lateTick"}));
    EXPECT_FALSE(a.isValid());
    EXPECT_FALSE(kid.isValid());
    EXPECT_THROW(a.get(), platform::MissingReferenceError);
}

TEST(FrameLoop, DelayedDestroyCountsScaledTime) {
    Stage s(sceneWith(R"({"name": "A"})"));
    platform::ObjectRef a = s.object("/A").ref();
    s.engine.destroy(*a, 1.0f);
    // 59 frames make about 0.983 s, just short of the 1 s delay.
    s.step(59, 1.0 / 60.0);
    EXPECT_TRUE(a.isValid());
    s.engine.time.timeScale = 0.0f;
    // At scale 0 these 100 frames add nothing to the countdown, though they last longer than the
    // whole delay.
    s.step(100, 1.0 / 60.0);
    EXPECT_TRUE(a.isValid());
    s.engine.time.timeScale = 1.0f;
    // The 60th counted frame lands on 1 s give or take rounding, so a 61st makes sure the delay
    // has passed.
    s.step(2, 1.0 / 60.0);
    EXPECT_FALSE(a.isValid());
}

TEST(FrameLoop, StaleHandleStaysDeadWhenItsSlotIsReused) {
    Stage s(sceneWith(R"({"name": "A"})"));
    platform::ObjectRef a = s.object("/A").ref();
    s.engine.destroy(*a);
    // The slot is freed at the end of a frame, so without this step B could not take it over.
    s.step();
    platform::Object& b = s.engine.createObject("B");
    // The same index shows that the slot really was reused; otherwise the check on the old handle
    // would prove nothing.
    EXPECT_EQ(b.id().index, a.id().index);
    EXPECT_FALSE(a.isValid());
    EXPECT_TRUE(b.ref().isValid());
}

TEST(FrameLoop, AFailingHookFailsAloneAndIsLoggedOnce) {
    journal().clear();
    Stage s(sceneWith(R"({"name": "Bad", "components": {"Recorder": {"label": "bad", "failInTick": true}}},
                         {"name": "Good", "components": {"Recorder": {"label": "good"}}})"));
    s.step(5, 0.01);
    EXPECT_EQ(s.get<Recorder>("/Good").ticks, 5);
    // A failing tick is still called in every later frame; only the repeated log line is held
    // back.
    EXPECT_EQ(s.get<Recorder>("/Bad").ticks, 5);
    ASSERT_EQ(s.engine.log.lines().size(), 1u);
    EXPECT_NE(s.engine.log.lines()[0].text.find("Recorder.tick on '/Bad'"), std::string::npos);
}

// Each round spawns a failing copy, lets it fail in two frames and ends it, so the next copy lands
// in the same component slot. Remembering logged failures by slot index alone would give one line
// here instead of five.
TEST(FrameLoop, EachFailingBehaviourIsLoggedThoughItTakesAnEndedOnesSlot) {
    Stage s(sceneWith(""), R"({"bad": {"components": {"Recorder": {"label": "bad", "failInTick": true}}}})");
    const platform::Template bad = s.engine.content()->findTemplate("bad");
    std::vector<std::uint32_t> slots;
    for (int i = 0; i < 5; ++i) {
        platform::ObjectRef o = s.engine.spawn(bad, platform::Vec3(0.0f), platform::identityRotation());
        slots.push_back(o->get<Recorder>().id().index);
        s.step(2, 0.01);
        s.engine.destroy(*o);
        s.step();
    }
    EXPECT_EQ(std::count(slots.begin(), slots.end(), slots.front()), 5) << "the slot is reused";
    EXPECT_EQ(s.engine.log.lines().size(), 5u);
}

TEST(FrameLoop, SceneLoadKeepsTimeScaleAndReplacesObjects) {
    Stage s(sceneWith(R"({"name": "First"})"), "{}", {sceneWith(R"({"name": "Second"})")});
    s.engine.time.timeScale = 0.0f;
    // This only files a request: First is still found right after it, and the swap happens during
    // the next step. Index 1 is the first of the extra scenes given to the Stage.
    s.engine.requestSceneLoad(1);
    EXPECT_NE(s.engine.findByPath("/First"), nullptr);
    s.step();
    EXPECT_EQ(s.engine.findByPath("/First"), nullptr);
    EXPECT_NE(s.engine.findByPath("/Second"), nullptr);
    EXPECT_EQ(s.engine.time.timeScale, 0.0f);
    EXPECT_EQ(s.engine.sceneIndex(), 1);
}

// Handles carry their engine: one from an ended engine, or from another engine, never resolves,
// and engines may end in any order without leaving the current one dangling.
TEST(Handles, NeverResolveOutsideTheirOwnEngine) {
    platform::ObjectRef fromEnded;
    {
        platform::Stage old(R"({"objects": [{"name": "A"}]})");
        fromEnded = old.object("/A").ref();
        EXPECT_TRUE(fromEnded.isValid());
    }
    // Built just like the ended stage, so its A gets the same slot and generation, and only the
    // engine a handle carries can tell the two apart.
    platform::Stage other(R"({"objects": [{"name": "A"}]})");
    EXPECT_FALSE(fromEnded.isValid()) << "same slot and generation, but another engine";
    EXPECT_THROW(fromEnded.get(), platform::MissingReferenceError);

    auto replaced = std::make_unique<platform::Stage>(R"({"objects": [{"name": "B"}]})");
    const platform::ObjectRef b = replaced->object("/B").ref();
    // The new stage is built before the assignment ends the old one, so an older engine ends while
    // a newer one is current. That must not disturb the current engine.
    replaced = std::make_unique<platform::Stage>(R"({"objects": [{"name": "C"}]})");
    EXPECT_FALSE(b.isValid()) << "the replaced engine has ended";
    EXPECT_EQ(&platform::Engine::current(), &replaced->engine);
    replaced->step();
    EXPECT_TRUE(replaced->object("/C").ref().isValid());
    // Ending the current engine hands the role back to the one still alive.
    replaced.reset();
    EXPECT_EQ(&platform::Engine::current(), &other.engine);
    EXPECT_TRUE(other.object("/A").ref().isValid());
}

namespace {

// Has a tick of its own, hidden from outside the class, and no other per-frame hook.
class QuietTicker : public platform::Behaviour {
    ARCWOOD_COMPONENT(QuietTicker);
    std::string label;

private:
    // C++ checks access against the type a call is made through, so a call through the base class
    // reaches this override although it is private here.
    void tick() override { journal().push_back(label + ":tick"); }
};

// Has only a lateTick.
class LateOnly : public platform::Behaviour {
    ARCWOOD_COMPONENT(LateOnly);
    std::string label;
    void lateTick() override { journal().push_back(label + ":lateTick"); }
};

ARCWOOD_REGISTER(QuietTicker);
ARCWOOD_REGISTER(LateOnly);
// Ties the scene key "label" to the member, which is how the test scene gives q and l their
// journal names.
void QuietTicker::describe(platform::Describer<QuietTicker>& d) { d.field("label", &QuietTicker::label); }
void LateOnly::describe(platform::Describer<LateOnly>& d) { d.field("label", &LateOnly::label); }

}  // namespace

TEST(FrameLoop, BehavioursWithSomeHooksGetThoseInCreationOrderAmongTheOthers) {
    journal().clear();
    Stage s(sceneWith(R"({"name": "A", "components": {"Recorder": {"label": "a"}}},
                         {"name": "Q", "components": {"QuietTicker": {"label": "q"}}},
                         {"name": "L", "components": {"LateOnly": {"label": "l"}}},
                         {"name": "B", "components": {"Recorder": {"label": "b"}}})"));
    // Q shows up only between a:tick and b:tick, and L only between a:lateTick and b:lateTick:
    // lacking some hooks does not cost a behaviour its place in creation order.
    s.step(1, 0.02);
    EXPECT_EQ(take(), (std::vector<std::string>{"a:begin", "b:begin", "a:physicsTick", "b:physicsTick", "a:tick",
                                                "q:tick", "b:tick", "a:lateTick", "l:lateTick", "b:lateTick"}));
}

TEST(FrameLoop, ABehaviourWaitingForItsObjectBeginsAfterOnesMadeLaterThatWereLiveFirst) {
    journal().clear();
    Stage s(sceneWith(R"({"name": "P", "active": false, "components": {"Recorder": {"label": "p"}}},
                         {"name": "A", "components": {"Recorder": {"label": "a", "spawnOnTick": "late"}}})"),
            R"({"late": {"components": {"Recorder": {"label": "l"}}}})");
    s.step(1, 0.005);
    EXPECT_EQ(take(), (std::vector<std::string>{"a:begin", "a:tick", "a:lateTick"}));
    // P was made before A but could not begin in the first frame. Now p and the copy spawned by
    // a's tick are both waiting, and p also ticks ahead of a, which began a frame earlier.
    s.object("/P").setActive(true);
    s.step(1, 0.005);
    // Both wait in creation order: the older one begins first, though the newer was live first.
    EXPECT_EQ(take(), (std::vector<std::string>{"p:begin", "l:begin", "p:tick", "a:tick", "l:tick", "p:lateTick",
                                                "a:lateTick", "l:lateTick"}));
}
