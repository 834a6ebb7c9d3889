// The filter-settings export at host sizes from a usual one to far beyond:
// building the lines alone (linear in the text, growing past the 4096-byte
// buffer), the whole command with module lookups and the clipboard, and
// cutting module paths.
#include <benchmark/benchmark.h>
#include <string.h>

#include <string>
#include <vector>

#include "host_side/host_records.h"
#include "common/host.h"
#include "omblet/export_filter_settings.h"
#include "omblet/filter_line.h"
#include "omblet/module_base_name.h"
#include "omblet/settings_text.h"

namespace {

// filter_n filters, each with values_n track bars and values_n / 4 check
// boxes, all on and all qualifying.
struct BenchHost {
    std::vector<FILTER> filters;
    std::vector<std::string> names;
    std::vector<int> track, check;
};
BenchHost bench_host;

void set_up(int filter_n, int values_n) {
    bench_host = BenchHost();
    bench_host.track.assign((size_t)values_n, 0);
    for (int j = 0; j < values_n; ++j) bench_host.track[(size_t)j] = j * 37 - 500;
    bench_host.check.assign((size_t)(values_n / 4 + 1), 1);
    for (int id = 0; id < filter_n; ++id) bench_host.names.push_back("Filter number " + std::to_string(id));
    for (int id = 0; id < filter_n; ++id) {
        FILTER f = {};
        f.name = bench_host.names[(size_t)id].data();
        f.track_n = values_n;
        f.track = bench_host.track.data();
        f.check_n = (int)bench_host.check.size();
        f.check = bench_host.check.data();
        bench_host.filters.push_back(f);
    }
}

BOOL is_editing(void *) { return TRUE; }
BOOL get_sys_info(void *, SYS_INFO *info) {
    fill_sys_info(info, (int)bench_host.filters.size());
    return TRUE;
}
FILTER *get_filterp(int id) { return &bench_host.filters[(size_t)id]; }
BOOL is_filter_active(FILTER *) { return TRUE; }

// Lines of every filter into a text that starts in 4096 bytes, as the
// command builds them.
void BM_FilterLines(benchmark::State &state) {
    set_up((int)state.range(0), (int)state.range(1));
    size_t length = 0;
    for (auto _ : state) {
        char buffer[4096];
        SETTINGS_TEXT text;
        settings_text_start(&text, buffer, sizeof buffer);
        for (const FILTER &f : bench_host.filters) append_filter_line(&text, "grainmask", &f);
        length = text.length;
        benchmark::DoNotOptimize(text.bytes);
        settings_text_release(&text);
    }
    state.SetBytesProcessed((int64_t)(state.iterations() * length));
    state.counters["text_bytes"] = (double)length;
}
BENCHMARK(BM_FilterLines)->Args({64, 8})->Args({1024, 8})->Args({1024, 64})->Args({16384, 64});

// The whole command: the walk, a module lookup per filter (the host
// executable, through the stand-in), the text and the clipboard copy.
void BM_ExportFilterSettings(benchmark::State &state) {
    set_up((int)state.range(0), (int)state.range(1));
    EXFUNC exfunc = {};
    exfunc.is_editing = is_editing;
    exfunc.get_sys_info = get_sys_info;
    exfunc.get_filterp = get_filterp;
    exfunc.is_filter_active = is_filter_active;
    fill_unused_services(&exfunc, abort_on_unused_service);
    FILTER fp = {};
    fp.exfunc = &exfunc;
    for (auto _ : state) export_filter_settings(nullptr, WM_FILTER_EXPORT, 0, 0, nullptr, &fp);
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
