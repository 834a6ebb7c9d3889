// The filter-settings export at host sizes from a usual one to far beyond:
// building the lines alone (linear in the text, growing past the 4096-byte
// buffer), the whole command with module lookups and the clipboard, both
// beside their floor, and cutting module paths.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <string.h>

#include <charconv>

#include <string>
#include <vector>

#include "bench/beside_floor.h"
#include "host_side/scripted_host.h"
#include "common/host.h"
#include "omblet/export_filter_settings.h"
#include "omblet/filter_line.h"
#include "omblet/module_base_name.h"
#include "omblet/settings_text.h"

namespace {

// filter_n filters, each with track_n track bars and check_n check boxes,
// all on and all qualifying, in host.
struct BenchFilters {
    std::vector<HostFilter> filters;
    std::vector<int> track, check;
};
BenchFilters bench_host;

void set_up(int filter_n, int track_n, int check_n) {
    bench_host = BenchFilters();
    bench_host.track.assign((size_t)track_n, 0);
    for (int j = 0; j < track_n; ++j) bench_host.track[(size_t)j] = j * 37 - 500;
    bench_host.check.assign((size_t)check_n, 1);
    for (int j = 0; j < check_n; j += 3) bench_host.check[(size_t)j] = 0;
    bench_host.filters.resize((size_t)filter_n);
    for (int id = 0; id < filter_n; ++id) {
        HostFilter &f = bench_host.filters[(size_t)id];
        f.name = "Filter number " + std::to_string(id);
        f.as_given = true;  // all share one track and one check array
        f.filter.name = &f.name[0];
        f.filter.track_n = track_n;
        f.filter.track = bench_host.track.data();
        f.filter.check_n = (int)bench_host.check.size();
        f.filter.check = bench_host.check.data();
    }
}

// The scripted host's filters: those of set_up.
void host_filters(ScriptedHost *host) {
    host->filters.clear();
    for (HostFilter &f : bench_host.filters) host->filters.push_back(&f);
}

// Lines of every filter into a text that starts in 4096 bytes, as the
// command builds them; returns the text's length.
size_t build_lines() {
    char buffer[4096];
    SETTINGS_TEXT text;
    settings_text_start(&text, buffer, sizeof buffer);
    for (const HostFilter &f : bench_host.filters) append_filter_line(&text, "grainmask", &f.filter);
    size_t length = text.length;
    benchmark::DoNotOptimize(text.bytes);
    settings_text_release(&text);
    return length;
}

void BM_FilterLines(benchmark::State &state) {
    set_up((int)state.range(0), (int)state.range(1), (int)state.range(1) / 4 + 1);
    size_t length = 0;
    for (auto _ : state) length = build_lines();
    state.SetBytesProcessed((int64_t)(state.iterations() * length));
    state.counters["text_bytes"] = (double)length;
}
BENCHMARK(BM_FilterLines)->Args({64, 8})->Args({1024, 8})->Args({1024, 64})->Args({16384, 64});

// The floor: the same lines formatted with std::to_chars into one buffer
// allocated once, for the longest values there are.
void floor_lines() {
    size_t bound = 0;
    for (const HostFilter &host_filter : bench_host.filters) {
        const FILTER &f = host_filter.filter;
        bound += 16 + strlen(f.name) + 12 * (size_t)f.track_n + 6 * (size_t)f.check_n;
    }
    char *text = (char *)malloc(bound + 1);
    char *end = text;
    for (const HostFilter &host_filter : bench_host.filters) {
        const FILTER &f = host_filter.filter;
        memcpy(end, "AU_grainmask", 12);
        end += 12;
        char separator = '(';
        for (int j = 0; j < f.track_n; ++j) {
            *end++ = separator;
            separator = ',';
            end = std::to_chars(end, end + 11, f.track[j]).ptr;
        }
        for (int j = 0; j < f.check_n; ++j) {
            *end++ = separator;
            separator = ',';
            size_t n = f.check[j] ? 4 : 5;
            memcpy(end, f.check[j] ? "true" : "false", n);
            end += n;
        }
        memcpy(end, ") #", 3);
        end += 3;
        size_t n = strlen(f.name);
        memcpy(end, f.name, n);
        end += n;
        *end++ = '\n';
    }
    *end = '\0';
    benchmark::DoNotOptimize(text);
    free(text);
}

// The module lookup the command makes for every filter it writes. In the
// stand-in it reads the executable's link in /proc, some microseconds a
// call: far more than the filter's line costs.
void module_lookups() {
    char module[1024];
    for (const HostFilter &f : bench_host.filters)
        GetModuleFileNameA(f.filter.dll_hinst, module, sizeof module);
    benchmark::DoNotOptimize(module);
}

// 10,000 filters of 16 track bars and 8 check boxes: the lines beside the
// floor, and the whole command (the walk, a module lookup per filter, the
// text and the clipboard copy) beside the floor and the same lookups.
void BM_FilterSettings(benchmark::State &state) {
    set_up(10000, 16, 8);
    bool whole_command = state.range(0) != 0;
    ScriptedHost host;
    host_filters(&host);
    run_beside_floor(
        state,
        whole_command ? "Filter settings export, 10,000 filters x (16 + 8) values, floor with the module lookups"
                      : "Filter settings lines, 10,000 filters x (16 + 8) values",
        1.5,
        [&] {
            if (whole_command)
                export_filter_settings(nullptr, WM_FILTER_EXPORT, 0, 0, host.editp(), &host.fp);
            else
                build_lines();
        },
        [&] {
            if (whole_command) module_lookups();
            floor_lines();
        });
}
BENCHMARK(BM_FilterSettings)->Arg(0)->Arg(1)->UseManualTime()->MinTime(1)->Unit(benchmark::kMillisecond);

// The whole command at other sizes.
void BM_ExportFilterSettings(benchmark::State &state) {
    set_up((int)state.range(0), (int)state.range(1), (int)state.range(1) / 4 + 1);
    ScriptedHost host;
    host_filters(&host);
    for (auto _ : state) export_filter_settings(nullptr, WM_FILTER_EXPORT, 0, 0, host.editp(), &host.fp);
    state.SetItemsProcessed((int64_t)(state.iterations() * bench_host.filters.size()));
}
BENCHMARK(BM_ExportFilterSettings)->Args({64, 8})->Args({1024, 8})->Args({16384, 64});

void BM_ModuleBaseName(benchmark::State &state) {
    std::string path = "C:\\Tools\\Host\\Plugins\\" + std::string((size_t)state.range(0), 'g') + ".auf";
    char buffer[1024];
    size_t bytes = path.size() < 1023 ? path.size() : 1023;
    for (auto _ : state) {
        memcpy(buffer, path.data(), bytes);
        buffer[bytes] = '\0';
        benchmark::DoNotOptimize(module_base_name(buffer));
    }
    state.SetBytesProcessed((int64_t)(state.iterations() * bytes));
}
BENCHMARK(BM_ModuleBaseName)->Arg(9)->Arg(1000);

}  // namespace
