// Google Benchmark's side of the floors: a benchmark that runs its case and
// the case's floor turn about, once each per iteration, so that whatever
// else the machine does falls on both alike.
#ifndef BENCH_BESIDE_FLOOR_H
#define BENCH_BESIDE_FLOOR_H

#include <benchmark/benchmark.h>

#include <functional>

// The benchmark's time is the case's (manual time: register it with
// UseManualTime()). Counters: floor_ms and best_ms, the best of each over
// the iterations, and ratio, best_ms / floor_ms; the same figures go to the
// floor table as name's row.
void run_beside_floor(benchmark::State &state, const char *name, double goal,
                      const std::function<void()> &run_case,
                      const std::function<void()> &run_floor);

#endif
