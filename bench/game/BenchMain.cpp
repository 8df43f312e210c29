// The one main of the game's benchmarks: the benchmarks of every level of the
// level table are registered here, before the run, since which levels and
// checkpoints exist is known only from the game itself.
#include <benchmark/benchmark.h>

#include "LevelBench.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::registerLevelBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
