// A case and its floor, turn about.
#include "bench/beside_floor.h"

#include <time.h>

#include "bench/floor_table.h"

namespace {

// The processor time run takes on this thread, the kernel's work for it
// (page faults, reads and writes) included. On a machine that other work
// keeps busy, the wall-clock time would also count the waits for a core.
double seconds_of(const std::function<void()> &run) {
    timespec start, end;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    run();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return (double)(end.tv_sec - start.tv_sec) + (double)(end.tv_nsec - start.tv_nsec) * 1e-9;
}

}  // namespace

void run_beside_floor(benchmark::State &state, const char *name, double goal,
                      const std::function<void()> &run_case,
                      const std::function<void()> &run_floor) {
    double best_case = 1e30, best_floor = 1e30;
    for (auto _ : state) {
        double case_seconds = seconds_of(run_case);
        double floor_seconds = seconds_of(run_floor);
        state.SetIterationTime(case_seconds);
        if (case_seconds < best_case) best_case = case_seconds;
        if (floor_seconds < best_floor) best_floor = floor_seconds;
    }
    state.counters["best_ms"] = best_case * 1e3;
    state.counters["floor_ms"] = best_floor * 1e3;
    state.counters["ratio"] = best_case / best_floor;
    add_floor_row({name, best_case * 1e3, best_floor * 1e3, goal});
}
