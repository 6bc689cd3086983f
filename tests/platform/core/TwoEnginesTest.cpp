// Engines that live side by side are each in charge of their own scene: stepping, spawning and
// dumping an older engine while a newer one lives gives what it gives alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Recorder.hpp"
#include "platform/run/Dump.hpp"
#include "platform/testing/Stage.hpp"

using platform::Stage;
using testing_support::journal;

namespace {

// The text with every `mark` in it made `value`.
std::string filled(std::string text, const std::string& mark, const std::string& value) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

// A ball under a parent falls through a trigger floor (contacts), a spawner makes a shot that
// destroys itself, and a failing hook logs to its own engine; `p` marks the stage's labels,
// `height` tells the two scenes apart.
std::string scene(const std::string& p, int height) {
    const std::string text = R"({"objects": [
      {"name": "Holder", "position": [0, $h, 0], "children": [
        {"name": "Ball", "components": {
          "RigidBody": {}, "Collider": {"shape": "circle", "radius": 0.25}, "Recorder": {"label": "$pball"}}}]},
      {"name": "Floor", "position": [0, -2, 0], "components": {
        "Collider": {"size": [10, 1], "isTrigger": true}, "Recorder": {"label": "$pfloor"}}},
      {"name": "Spawner", "components": {"Recorder": {"label": "$pspawner", "spawnOnTick": "shot"}}},
      {"name": "Bad", "components": {"Recorder": {"label": "$pbad", "failInTick": true}}}
    ]})";
    return filled(filled(text, "$p", p), "$h", std::to_string(height));
}

std::string templates(const std::string& p) {
    return filled(R"({"shot": {"components": {"Recorder": {"label": "$pshot", "destroySelfInTick": true}}}})", "$p", p);
}

constexpr int frames = 90;

struct Played {
    std::vector<std::string> journal;
    platform::Json dump;
};

std::vector<std::string> entriesOf(const std::string& p) {
    std::vector<std::string> mine;
    for (const std::string& e : journal())
        if (e.starts_with(p)) mine.push_back(e);
    return mine;
}

Played alone(const std::string& p, int height) {
    journal().clear();
    Stage s(scene(p, height), templates(p));
    s.step(frames, 0.02);
    return {entriesOf(p), platform::dumpState(s.engine)};
}

}  // namespace

TEST(TwoEngines, SteppedInTurnEachGivesWhatItGivesAlone) {
    const Played first = alone("a", 3);
    const Played second = alone("b", 5);
    ASSERT_NE(std::find(first.journal.begin(), first.journal.end(), "aball:contactBegin Floor"), first.journal.end())
        << testing::PrintToString(first.journal);
    ASSERT_EQ(first.dump["log"].size(), 1u);

    journal().clear();
    Stage older(scene("a", 3), templates("a"));
    Stage newer(scene("b", 5), templates("b"));
    for (int i = 0; i < frames; ++i) {
        older.step(1, 0.02);
        newer.step(1, 0.02);
    }
    EXPECT_EQ(entriesOf("a"), first.journal);
    EXPECT_EQ(entriesOf("b"), second.journal);
    EXPECT_EQ(platform::dumpState(older.engine), first.dump);
    EXPECT_EQ(platform::dumpState(newer.engine), second.dump);
}

TEST(TwoEngines, AnOlderEngineBuildsAndResolvesItsOwnObjects) {
    Stage older(scene("a", 3), templates("a"));
    Stage newer(scene("b", 5), templates("b"));
    platform::Object& ball = older.object("/Holder/Ball");
    EXPECT_EQ(ball.path(), "/Holder/Ball");
    EXPECT_EQ(&platform::Engine::of(ball), &older.engine);
    const platform::ObjectRef shot = older.engine.spawn(older.engine.content()->findTemplate("shot"),
                                                        platform::Vec3(1.0f), platform::identityRotation());
    EXPECT_EQ(&platform::Engine::of(*shot), &older.engine);
    EXPECT_EQ(newer.engine.findByPath("/" + shot->name), nullptr);
    EXPECT_EQ(&platform::Engine::current(), &newer.engine) << "the newest is current outside the older's calls";
}
