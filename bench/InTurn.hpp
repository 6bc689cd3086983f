#pragma once
// Two ways of doing the same frame's work, timed in turn in one run: the ratio of the two is
// what the benchmarks report, since it holds on a machine busy with other work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

/// Runs `a` then `b` ten frames at a time (warm, as frames follow each other in the game), so
/// that a busy machine slows both alike; reports each one's microseconds a frame, as
/// "<nameA>Us" and "<nameB>Us", and "ratio", a over b.
template <class A, class B>
void timeInTurn(benchmark::State& state, A&& a, B&& b, const std::string& nameA, const std::string& nameB) {
    constexpr int block = 10;
    using Clock = std::chrono::steady_clock;
    Clock::duration aTime{}, bTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < block; ++i) a();
        const auto t1 = Clock::now();
        for (int i = 0; i < block; ++i) b();
        aTime += t1 - t0;
        bTime += Clock::now() - t1;
    }
    const double frames = static_cast<double>(state.iterations()) * block;
    const auto us = [&](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count() / frames; };
    state.counters[nameA + "Us"] = us(aTime);
    state.counters[nameB + "Us"] = us(bTime);
    state.counters["ratio"] = us(aTime) / us(bTime);
}

}  // namespace bench
