#pragma once
// Two ways of doing the same frame's work, timed in turn in one run: the ratio of the two is
// what the benchmarks report, since it holds on a machine busy with other work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

/// Runs `a` and `b` ten frames at a time each (warm, as frames follow each other in the game),
/// which one goes first changing every turn, so that a busy machine slows both alike; reports
/// each one's microseconds a frame, as "<nameA>Us" and "<nameB>Us", and "ratio", a over b: the
/// median of the turns' ratios, so that a turn slowed by another program does not move it.
template <class A, class B>
void timeInTurn(benchmark::State& state, A&& a, B&& b, const std::string& nameA, const std::string& nameB) {
    constexpr int block = 10;
    using Clock = std::chrono::steady_clock;
    const auto timed = [](auto&& work) {
        const auto t0 = Clock::now();
        for (int i = 0; i < block; ++i) work();
        return Clock::now() - t0;
    };
    Clock::duration aTime{}, bTime{};
    std::vector<double> ratios;
    bool aFirst = true;
    for (auto _ : state) {
        Clock::duration aTurn{}, bTurn{};
        if (aFirst) {
            aTurn = timed(a);
            bTurn = timed(b);
        } else {
            bTurn = timed(b);
            aTurn = timed(a);
        }
        aFirst = !aFirst;
        aTime += aTurn;
        bTime += bTurn;
        if (bTurn.count() > 0)
            ratios.push_back(static_cast<double>(aTurn.count()) / static_cast<double>(bTurn.count()));
    }
    const double frames = static_cast<double>(state.iterations()) * block;
    const auto us = [&](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count() / frames; };
    state.counters[nameA + "Us"] = us(aTime);
    state.counters[nameB + "Us"] = us(bTime);
    if (ratios.empty()) return;
    const auto middle = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2);
    std::nth_element(ratios.begin(), middle, ratios.end());
    state.counters["ratio"] = *middle;
}

}  // namespace bench
