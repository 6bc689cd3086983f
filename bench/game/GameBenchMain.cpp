// The main of the benchmarks that draw: the game's pictures are given to the front end first, as
// the game's own program does.
#include <benchmark/benchmark.h>

#include "GameFrontEnd.hpp"

int main(int argc, char** argv) {
    arcwood::registerWithFrontEnd();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
