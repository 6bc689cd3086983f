// What the save costs: the hero record serialised as on every frame, and a
// save read back as at every scene start.

#include "platform/nrbf/Nrbf.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace {

using namespace platform::nrbf;

// The save record's 39 members in order; the values only need the right kinds.
ClassObject heroShaped() {
    // The kind in each row decides both the type stored with the member and the sort of value the
    // loop below makes for it.
    constexpr std::pair<const char*, PrimitiveType> kMembers[] = {
        {"health", PrimitiveType::Int32},
        {"strangth", PrimitiveType::Int32},
        {"speed", PrimitiveType::Int32},
        {"mana", PrimitiveType::Int32},
        {"magnet", PrimitiveType::Int32},
        {"money", PrimitiveType::Int32},
        {"jem", PrimitiveType::Int32},
        {"uphealth", PrimitiveType::Single},
        {"newUphealth", PrimitiveType::Int32},
        {"upstrangth", PrimitiveType::Single},
        {"newUpstrangth", PrimitiveType::Int32},
        {"upspeed", PrimitiveType::Single},
        {"newUpspeed", PrimitiveType::Int32},
        {"upmana", PrimitiveType::Single},
        {"newUpmana", PrimitiveType::Int32},
        {"upmagnet", PrimitiveType::Single},
        {"newUpmagnet", PrimitiveType::Int32},
        {"healthCost", PrimitiveType::Int32},
        {"strangthCost", PrimitiveType::Int32},
        {"speedCost", PrimitiveType::Int32},
        {"manaCost", PrimitiveType::Int32},
        {"wapenType", PrimitiveType::Int32},
        {"scanderyWapenType", PrimitiveType::Int32},
        {"potionHP", PrimitiveType::Int32},
        {"potionMP", PrimitiveType::Int32},
        {"potionPF", PrimitiveType::Int32},
        {"w0", PrimitiveType::Boolean},
        {"w1", PrimitiveType::Boolean},
        {"w2", PrimitiveType::Boolean},
        {"w3", PrimitiveType::Boolean},
        {"w4", PrimitiveType::Boolean},
        {"sw0", PrimitiveType::Boolean},
        {"sw1", PrimitiveType::Boolean},
        {"sw2", PrimitiveType::Boolean},
        {"sw3", PrimitiveType::Boolean},
        {"sw4", PrimitiveType::Boolean},
        {"codeBeenUsed1", PrimitiveType::Boolean},
        {"codeBeenUsed2", PrimitiveType::Boolean},
        {"codeBeenUsed3", PrimitiveType::Boolean},
    };
    ClassObject hero{"HeroData", "GameCore, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", {}};
    // Counts the rows from 1 and feeds every value: health in row 1 gets 37, uphealth in row 8
    // gets 8 / 3, about 2.67, and w0 in row 27 gets false because 27 is odd.
    std::int32_t next = 1;
    for (const auto& [name, type] : kMembers) {
        // Each branch computes in the C++ type of its kind: integer, float or bool. The last one
        // takes whatever is neither Int32 nor Single, so a row of a further kind needs its own
        // branch.
        PrimitiveValue value = type == PrimitiveType::Int32    ? PrimitiveValue{next * 37}
                               : type == PrimitiveType::Single ? PrimitiveValue{static_cast<float>(next) / 3.0f}
                                                               : PrimitiveValue{next % 2 == 0};
        hero.members.push_back({name, type, value});
        ++next;
    }
    return hero;
}

// The path is a macro set outside this code. A file that cannot be opened gives an empty vector
// and no error, so the caller has to test the bytes before timing them.
std::vector<std::uint8_t> referenceSave() {
    // Binary mode and stream buffer iterators keep every byte; formatted reading would skip those
    // that look like white space.
    std::ifstream file(ARCWOOD_SAVE_FIXTURE, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The record is built once, outside the loop, so the time covers only writing it and releasing the
// result.
void BM_WriteHeroData(benchmark::State& state) {
    const ClassObject hero = heroShaped();
    std::size_t size = 0;
    for (auto _ : state) {
        const auto bytes = writeRootObject(hero);
        // Kept for the throughput figure, because bytes is gone after each pass.
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_WriteHeroData);

void BM_ReadReferenceSave(benchmark::State& state) {
    const auto bytes = referenceSave();
    // An untimed trial read; without it an unreadable file would be timed as a very quick failure.
    if (!readRootObject(bytes)) {
        state.SkipWithError("reference.bin did not read");
        return;
    }
    for (auto _ : state) {
        auto hero = readRootObject(bytes);
        benchmark::DoNotOptimize(hero);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadReferenceSave);

}  // namespace
