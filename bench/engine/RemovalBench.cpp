// Removing every body of a scene at once, for a scene four times as large as another, in one
// run: "perBodyGrowth" is the time per body of the large removal over the small one's, near 1
// when removal grows linearly with the bodies and near 4 when it grows with their square.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/testing/Stage.hpp"

namespace {

constexpr int smallScene = 8000;
constexpr int largeScene = 4 * smallScene;

// Seconds to remove `count` bodies, spaced apart so that none touches another, in one frame.
double removalSeconds(int count) {
    platform::Stage s(R"({"settings": {"gravity": [0, 0]}, "objects": []})");
    platform::Engine& e = s.engine;
    const int side = 200;
    for (int i = 0; i < count; ++i) {
        platform::Object& o = e.createObject("B" + std::to_string(i));
        o.setPosition(platform::Vec3(static_cast<float>(i % side) * 3.0f, static_cast<float>(i / side) * 3.0f, 0.0f));
        e.addComponent<platform::RigidBody>(o);
        e.addComponent<platform::Collider>(o);
    }
    e.runFrame(0.02);
    const std::vector<platform::SlotId> roots = e.roots();
    const auto start = std::chrono::steady_clock::now();
    for (platform::SlotId id : roots) e.destroy(*e.resolveObject(id));
    e.runFrame(0.0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RemovalGrowth(benchmark::State& state) {
    double small = 0.0, large = 0.0;
    for (auto _ : state) {
        small += removalSeconds(smallScene);
        large += removalSeconds(largeScene);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["smallMs"] = small / n * 1e3;
    state.counters["largeMs"] = large / n * 1e3;
    state.counters["perBodyGrowth"] = (large / largeScene) / (small / smallScene);
}

}  // namespace

BENCHMARK(BM_RemovalGrowth)->Iterations(3)->Unit(benchmark::kMillisecond);
