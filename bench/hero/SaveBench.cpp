// The per-frame save: the whole heroSave (serialise, then the write in place, or the atomic
// replace when in-place rewriting is off) beside the same bytes written by bare system calls:
// a temporary file and a rename (the atomic floor) and one positioned write (the in-place floor).
// Argument 1 flushes every save. BM_HeroSaveInTurn times the whole save and the bare positioned
// write in turn and reports their ratio, the figure to watch.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "InTurn.hpp"

#include "hero/HeroData.hpp"
#include "hero/heroStats.hpp"
#include "hero/saveSystem.hpp"
#include "platform/testing/Stage.hpp"

namespace {

const char* const scene =
    R"({"objects": [{"name": "Stats", "components": {"heroStats": {"health": 100, "money": 123, "uphealth": 37.5}}}]})";

// The two switches are shared by the whole process, so they are set before the loop and put back
// after it; otherwise the next benchmark would inherit this one's mode.
void runHeroSave(benchmark::State& state, bool inPlace) {
    platform::Stage stage(scene);
    arcwood::saveSystem::flushEverySave = state.range(0) != 0;
    arcwood::saveSystem::rewriteInPlace = inPlace;
    const auto& stats = stage.get<arcwood::heroStats>("/Stats");
    for (auto _ : state) arcwood::saveSystem::heroSave(stats);
    arcwood::saveSystem::flushEverySave = false;
    arcwood::saveSystem::rewriteInPlace = true;
}

void BM_HeroSave(benchmark::State& state) { runHeroSave(state, true); }
void BM_HeroSaveAtomic(benchmark::State& state) { runHeroSave(state, false); }

void BM_BareAtomicWrite(benchmark::State& state) {
    platform::Stage stage(scene);
    const bool flush = state.range(0) != 0;
    // Encoded once, ahead of the loop, so the timing covers the system calls and no serialising.
    const auto bytes = arcwood::saveSystem::encode(arcwood::HeroData(stage.get<arcwood::heroStats>("/Stats")));
    const std::string path = stage.engine.dataFolder + "/herostats.txt";
    // In the same folder as the target, since rename works only within one file system.
    const std::string temp = path + ".tmp";
    for (auto _ : state) {
        // The rename at the end of each pass takes the temporary name away, so every pass pays for
        // creating a new file.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        // Flushed before the rename, so that the final name does not come to refer to contents
        // that have not reached storage.
        if (flush) ::fsync(fd);
        ::close(fd);
        ::rename(temp.c_str(), path.c_str());
        // The rename changes the folder rather than the file, so the folder needs a flush of its
        // own to make the new name durable.
        if (flush) {
            const int dir = ::open(stage.engine.dataFolder.c_str(), O_RDONLY | O_DIRECTORY);
            ::fsync(dir);
            ::close(dir);
        }
    }
}

void BM_BarePwrite(benchmark::State& state) {
    platform::Stage stage(scene);
    const bool flush = state.range(0) != 0;
    const auto bytes = arcwood::saveSystem::encode(arcwood::HeroData(stage.get<arcwood::heroStats>("/Stats")));
    const std::string path = stage.engine.dataFolder + "/herostats.txt";
    // Opened once outside the loop: opening, creating and truncating are left out of this floor.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (auto _ : state) {
        // Offset 0 on every pass overwrites the same bytes, so the file stops growing after the
        // first one.
        benchmark::DoNotOptimize(::pwrite(fd, bytes.data(), bytes.size(), 0));
        // fdatasync leaves out metadata that reading the data back does not need, such as
        // timestamps.
        if (flush) ::fdatasync(fd);
    }
    ::close(fd);
}

// The record changes every frame here, as while coins are gathered: the worst case for the save.
void BM_HeroSaveInTurn(benchmark::State& state) {
    platform::Stage stage(scene);
    auto& stats = stage.get<arcwood::heroStats>("/Stats");
    const std::string path = stage.engine.dataFolder + "/bare.txt";
    const auto bytes = arcwood::saveSystem::encode(arcwood::HeroData(stats));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool changing = state.range(0) != 0;
    bench::timeInTurn(
        state,
        [&] {
            if (changing) ++stats.money;
            arcwood::saveSystem::heroSave(stats);
        },
        [&] { benchmark::DoNotOptimize(::pwrite(fd, bytes.data(), bytes.size(), 0)); }, "heroSave", "barePwrite");
    ::close(fd);
}

}  // namespace

BENCHMARK(BM_HeroSaveInTurn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeroSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeroSaveAtomic)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareAtomicWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarePwrite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
