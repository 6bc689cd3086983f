// One frame of the game's own level with the default content, running (hero steering, enemies,
// spawners, the save written every frame), alone and drawn offscreen at a phone's 16:9 size;
// the engine's nearly empty demo scene is the baseline measured beside them.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/widgets/Button.hpp"
#include "platform/content/Content.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"

namespace {

constexpr double frame = 1.0 / 60.0;

std::shared_ptr<platform::Content> gameContent() {
    static const auto content = platform::Content::load(platform::defaultContentFolder());
    return content;
}

/// Plays a second of a scene of the game's content; the level is started from its card first.
void start(platform::Stage& stage, int scene) {
    stage.useTemporaryDataFolder();
    stage.step();
    if (scene == 1) stage.get<platform::Button>("/Canvas/PauseMenu/StartCard/Start").click();
    stage.engine.input.setAxis(platform::Axis::Vertical, 0.5f);
    stage.step(60, frame);
}

void BM_Simulation(benchmark::State& state) {
    const int scene = static_cast<int>(state.range(0));
    platform::Stage stage(gameContent(), scene);
    start(stage, scene);
    std::int64_t stopped = 0;
    for (auto _ : state) {
        stage.engine.runFrame(frame);
        stopped += stage.engine.time.timeScale == 0.0f;
    }
    // Frames under the death screen cost next to nothing; this shows whether any were measured.
    state.counters["stoppedFrames"] = static_cast<double>(stopped);
}

void BM_SimulationAndDrawing(benchmark::State& state) {
    const int scene = static_cast<int>(state.range(0));
    platform::Stage stage(gameContent(), scene);
    start(stage, scene);
    platform::frontend::OffscreenTarget target(1280, 720);
    std::int64_t stopped = 0;
    platform::frontend::Renderer renderer(target.renderer(), platform::frontend::Settings{}, stage.engine.log);
    for (auto _ : state) {
        stage.engine.runFrame(frame);
        renderer.draw(stage.engine, {}, static_cast<float>(frame));
        target.finish();
        stopped += stage.engine.time.timeScale == 0.0f;
    }
    state.counters["stoppedFrames"] = static_cast<double>(stopped);
}

}  // namespace

// Scene 4 is the demo (the baseline), scene 1 the level.
BENCHMARK(BM_Simulation)->Arg(4)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimulationAndDrawing)->Arg(4)->Arg(1)->Unit(benchmark::kMicrosecond);
