// main of every native benchmark program: Google Benchmark's run, then the
// table of the cases beside their floors. Fails when a case broke.
#include <benchmark/benchmark.h>
#include <stdio.h>

#include "bench/floor_table.h"

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return print_floor_table(stdout) ? 0 : 1;
}
