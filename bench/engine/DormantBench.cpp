// A frame of a scene that holds many behaviours on inactive objects (closed panels, waves not yet
// sent) over the same scene without them, each timed in turn in one run: "ratio" is near 1 when
// the frame loop leaves behaviours that cannot begin out of its passes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/testing/Stage.hpp"

namespace {

constexpr int active = 200;
constexpr int dormant = 5000;

std::string sceneOf(int asleep) {
    std::string objects;
    for (int i = 0; i < active; ++i)
        objects += std::string(i ? ", " : "") + R"({"name": "S)" + std::to_string(i) +
                   R"(", "components": {"DemoSpinner": {}}})";
    // Behaviours with no per-frame hook: only their begin waits for their object to go live.
    for (int i = 0; i < asleep; ++i)
        objects += R"(, {"name": "Closed)" + std::to_string(i) +
                   R"(", "active": false, "children": [{"name": "Part", "components": {"DemoCollector": {}}}]})";
    return R"({"settings": {"gravity": [0, 0]}, "objects": [)" + objects + "]}";
}

// Microseconds a frame of the scene, after its first frames have begun what can begin. One scene
// lives at a time, so that the figure holds for a build where engines share one another's handles.
double frameMicroseconds(int asleep, int frames) {
    platform::Stage s(sceneOf(asleep));
    for (int i = 0; i < 10; ++i) s.engine.runFrame(0.02);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) s.engine.runFrame(0.02);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_DormantOverNone(benchmark::State& state) {
    double withDormant = 0.0, without = 0.0;
    for (auto _ : state) {
        withDormant += frameMicroseconds(dormant, 300);
        without += frameMicroseconds(0, 300);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["dormantUs"] = withDormant / n;
    state.counters["noneUs"] = without / n;
    state.counters["ratio"] = withDormant / without;
}

}  // namespace

BENCHMARK(BM_DormantOverNone)->Iterations(5)->Unit(benchmark::kMicrosecond);
