// Drawing the level offscreen with SDL's software renderer, beside a bare SDL loop that clears
// and sends the very same triangles, texture by texture, as the renderer sent for that frame.
// Each benchmark takes the screen's width and height; BM_DrawOverBare times both in turn in one
// run and reports the ratio.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "InTurn.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/content/Content.hpp"
#include "platform/run/Simulator.hpp"
#include "platform/testing/Stage.hpp"
#include "platform/frontend/DrawBatch.hpp"
#include "platform/frontend/Offscreen.hpp"
#include "platform/frontend/Renderer.hpp"

namespace {

namespace fe = platform::frontend;
constexpr double frame = 1.0 / 60.0;

std::shared_ptr<platform::Content> gameContent() {
    static const auto content = platform::Content::load(platform::defaultContentFolder());
    return content;
}

// The level a second after its start, drawn once so every texture and text exists.
struct DrawnLevel {
    DrawnLevel(int width, int height)
        : stage(gameContent(), 1),
          target(width, height),
          renderer(target.renderer(), fe::Settings{}, stage.engine.log) {
        stage.useTemporaryDataFolder();
        stage.step();
        stage.get<platform::Button>("/Canvas/PauseMenu/StartCard/Start").click();
        stage.engine.input.setAxis(platform::Axis::Vertical, 0.5f);
        stage.step(60, frame);
        renderer.batch().keepCalls(true);
        draw();
        renderer.batch().keepCalls(false);
        calls = renderer.batch().keptCalls();
    }
    void draw() {
        renderer.draw(stage.engine, {}, static_cast<float>(frame));
        target.finish();
    }
    // What the renderer sent, with nothing else around it.
    void drawBare() {
        SDL_Renderer* r = target.renderer();
        SDL_SetRenderDrawColor(r, 0x1f, 0x2d, 0x26, 0xff);
        SDL_RenderClear(r);
        for (const auto& c : calls)
            SDL_RenderGeometry(r, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                               static_cast<int>(c.indices.size()));
        target.finish();
    }
    platform::Stage stage;
    fe::OffscreenTarget target;
    fe::Renderer renderer;
    std::vector<fe::DrawBatch::Call> calls;
};

void count(benchmark::State& state, const DrawnLevel& level) {
    std::size_t triangles = 0;
    for (const auto& c : level.calls) triangles += c.indices.size() / 3;
    state.counters["calls"] = static_cast<double>(level.calls.size());
    state.counters["triangles"] = static_cast<double>(triangles);
}

void BM_DrawLevel(benchmark::State& state) {
    DrawnLevel level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) level.draw();
    count(state, level);
}

void BM_BareQuads(benchmark::State& state) {
    DrawnLevel level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) level.drawBare();
    count(state, level);
}

// Both in turn, so a busy machine slows both alike.
void BM_DrawOverBare(benchmark::State& state) {
    DrawnLevel level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    bench::timeInTurn(
        state, [&] { level.draw(); }, [&] { level.drawBare(); }, "draw", "bare");
    count(state, level);
}

void screens(benchmark::internal::Benchmark* b) { b->Args({1280, 720})->Args({2340, 1080}); }

}  // namespace

BENCHMARK(BM_DrawLevel)->Apply(screens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareQuads)->Apply(screens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawOverBare)->Apply(screens)->Unit(benchmark::kMicrosecond);
