// The one main of the game's benchmarks; every other file here only
// registers its cases.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
