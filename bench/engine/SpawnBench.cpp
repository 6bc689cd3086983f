// Spawning the hero's shot from the game's own level content: a thousand copies of the template
// the hero fires, made in the running level and then removed. Beside it, the same objects are made
// by hand (the same classes added with their defaults, no content read): the floor a spawn cannot
// go below. BM_SpawnOverHandMade times both in turn and reports the ratio, with the time and
// operator-new calls per copy. Removal is not timed and its allocations are not counted.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CountingAllocator.hpp"
#include "platform/content/Content.hpp"
#include "platform/content/Describe.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"

namespace {

constexpr int shotsPerRound = 1000;
const char* const shotName = "bullet0";

std::shared_ptr<platform::Content> gameContent() {
    static const auto content = platform::Content::load(platform::defaultContentFolder());
    return content;
}

platform::Vec3 placeOf(int i) {
    return platform::Vec3(static_cast<float>(i % 40) * 0.5f, static_cast<float>(i / 40) * 0.5f, 0.0f);
}

// The running level, with the shot's template and the classes a copy of it holds.
struct Level {
    Level() : stage(gameContent(), 1) {
        stage.useTemporaryDataFolder();
        stage.step();
        shot = gameContent()->findTemplate(shotName);
        if (!shot.isSet()) return;
        auto copy = stage.engine.spawn(shot, platform::Vec3(0.0f), platform::identityRotation());
        tag = copy->tag;
        for (const auto& c : copy->components()) classes.push_back(&c->classInfo());
        stage.engine.removeNow({copy.id()});
    }

    void spawnRound() {
        for (int i = 0; i < shotsPerRound; ++i)
            made.push_back(stage.engine.spawn(shot, placeOf(i), platform::identityRotation()).id());
    }

    void handMadeRound() {
        for (int i = 0; i < shotsPerRound; ++i) {
            platform::Object& o = stage.engine.createObject(shotName);
            o.setActive(false);
            o.tag = tag;
            o.setPosition(placeOf(i));
            for (const platform::ClassInfo* info : classes) stage.engine.addComponent(o, *info);
            o.setActive(true);
            made.push_back(o.id());
        }
    }

    void removeRound() {
        stage.engine.removeNow(made);
        made.clear();
        // Box2D keeps every new body in a list of moved ones until the world steps, and each
        // removal searches that list: a step of no time empties it, so rounds do not slow down.
        stage.engine.physics().world().Step(0.0f, 8, 3);
    }

    platform::Stage stage;
    platform::Template shot;
    std::string tag;
    std::vector<const platform::ClassInfo*> classes;
    std::vector<platform::SlotId> made;
};

void BM_SpawnHeroShot(benchmark::State& state) {
    Level level;
    if (!level.shot.isSet()) return state.SkipWithError("the level content has no shot template");
    level.made.reserve(shotsPerRound);
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = bench::allocationCount();
        level.spawnRound();
        allocations += bench::allocationCount() - before;
        state.PauseTiming();
        level.removeRound();
        state.ResumeTiming();
    }
    const auto spawns = static_cast<double>(state.iterations()) * shotsPerRound;
    state.SetItemsProcessed(static_cast<std::int64_t>(spawns));
    state.counters["allocsPerSpawn"] = static_cast<double>(allocations) / spawns;
}

// Spawns and hand-made copies in turn, a round of each, so a busy machine slows both alike.
void BM_SpawnOverHandMade(benchmark::State& state) {
    Level level;
    if (!level.shot.isSet()) return state.SkipWithError("the level content has no shot template");
    level.made.reserve(shotsPerRound);
    using Clock = std::chrono::steady_clock;
    Clock::duration spawnTime{}, handTime{};
    std::int64_t spawnAllocations = 0, handAllocations = 0;
    for (auto _ : state) {
        const std::int64_t a0 = bench::allocationCount();
        const auto t0 = Clock::now();
        level.spawnRound();
        spawnTime += Clock::now() - t0;
        spawnAllocations += bench::allocationCount() - a0;
        level.removeRound();
        const std::int64_t a1 = bench::allocationCount();
        const auto t1 = Clock::now();
        level.handMadeRound();
        handTime += Clock::now() - t1;
        handAllocations += bench::allocationCount() - a1;
        level.removeRound();
    }
    const double copies = static_cast<double>(state.iterations()) * shotsPerRound;
    const auto us = [&](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count() / copies; };
    state.counters["spawnUs"] = us(spawnTime);
    state.counters["handMadeUs"] = us(handTime);
    state.counters["ratio"] = us(spawnTime) / us(handTime);
    state.counters["spawnAllocs"] = static_cast<double>(spawnAllocations) / copies;
    state.counters["handMadeAllocs"] = static_cast<double>(handAllocations) / copies;
}

}  // namespace

BENCHMARK(BM_SpawnHeroShot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpawnOverHandMade)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
