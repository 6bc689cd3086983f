// The JSON readers on a list of empty objects (the worst case for a nesting check made value by
// value): the shared content reader and the progress file, at three sizes, so their time per
// byte shows whether they grow linearly; beside them, the reader with a nesting callback, as
// the readers checked nesting before, at smaller sizes (it grows with the square of the list).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/content/Content.hpp"
#include "platform/core/Services.hpp"
#include "platform/services/ProgressStore.hpp"

namespace {

std::string emptyObjects(std::size_t bytes) {
    std::string text = "{\"list\": [";
    while (text.size() + 3 + 4 <= bytes) text += "{},";
    text += "{}]}";
    return text;
}

void reportBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_ContentReader(benchmark::State& state) {
    const std::string text = emptyObjects(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(platform::parseJson(text, "bench.json"));
    reportBytes(state, text.size());
}

void BM_ProgressFile(benchmark::State& state) {
    const std::string text = emptyObjects(static_cast<std::size_t>(state.range(0)));
    const auto folder = std::filesystem::temp_directory_path() / ("arcwood-readers-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "progress.json").string();
    std::ofstream(path) << text;
    platform::Log log;
    log.setEcho(false);
    for (auto _ : state) {
        platform::ProgressStore store(path, log);
        benchmark::DoNotOptimize(store.section("list").size());
    }
    std::filesystem::remove_all(folder);
    reportBytes(state, text.size());
}

void BM_CallbackReader(benchmark::State& state) {
    const std::string text = emptyObjects(static_cast<std::size_t>(state.range(0)));
    const nlohmann::json::parser_callback_t limit = [](int depth, nlohmann::json::parse_event_t event,
                                                       nlohmann::json&) {
        return !((event == nlohmann::json::parse_event_t::object_start ||
                  event == nlohmann::json::parse_event_t::array_start) &&
                 depth >= platform::kMaxJsonDepth);
    };
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text, limit, false, true));
    reportBytes(state, text.size());
}

}  // namespace

BENCHMARK(BM_ContentReader)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgressFile)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallbackReader)->Arg(16 << 10)->Arg(32 << 10)->Arg(64 << 10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
