// The Trim list of the largest selections: reading 2^24 frame statuses,
// counting the text and writing it into memory, and the whole Trim export
// to the clipboard.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <vector>

#include "host_side/host_records.h"
#include "common/trim_list.h"
#include "tindrel/export_trim.h"
#include "varsk/varsk_messages.h"

namespace {

int bench_frame_n;
bool single_frame_runs;  // every frame a run of its own, 8-digit numbers

int source_frame(int frame) {
    return single_frame_runs ? 10000000 + 2 * (frame % 3000000) : frame;
}

BOOL is_editing(void *) { return TRUE; }
int get_frame_n(void *) { return bench_frame_n; }
BOOL get_select_frame(void *, int *first, int *last) {
    *first = 0;
    *last = bench_frame_n - 1;
    return TRUE;
}
BOOL get_frame_status(void *, int frame, FRAME_STATUS *status) {
    fill_frame_status(status, (2 << 24) | source_frame(frame));
    return TRUE;
}

FILTER bench_filter(EXFUNC *host) {
    *host = {};
    host->is_editing = is_editing;
    host->get_frame_n = get_frame_n;
    host->get_select_frame = get_select_frame;
    host->get_frame_status = get_frame_status;
    fill_unused_services(host, abort_on_unused_service);
    FILTER fp = {};
    fp.exfunc = host;
    return fp;
}

void set_up(const benchmark::State &state) {
    bench_frame_n = (int)state.range(0);
    single_frame_runs = state.range(1) != 0;
}

void BM_ReadSourceFrames(benchmark::State &state) {
    set_up(state);
    EXFUNC host;
    FILTER fp = bench_filter(&host);
    for (auto _ : state) {
        SOURCE_FRAMES frames = {};
        read_source_frames(&fp, nullptr, &VARSK_TRIM_MESSAGES, &frames);
        free(frames.video);
    }
    state.SetItemsProcessed(state.iterations() * bench_frame_n);
}

void BM_WriteTrimListToMemory(benchmark::State &state) {
    set_up(state);
    EXFUNC host;
    FILTER fp = bench_filter(&host);
    SOURCE_FRAMES frames = {};
    read_source_frames(&fp, nullptr, &VARSK_TRIM_MESSAGES, &frames);
    size_t bytes = 0;
    for (auto _ : state) {
        TRIM_SINK count = trim_count_sink();
        write_trim_list(&frames, &count);
        std::vector<char> text(count.length + 1);
        TRIM_SINK sink = trim_memory_sink(text.data(), text.size());
        write_trim_list(&frames, &sink);
        bytes = sink.length;
        benchmark::DoNotOptimize(text.data());
    }
    free(frames.video);
    state.SetBytesProcessed(state.iterations() * (int64_t)bytes);
    state.counters["list_bytes"] = (double)bytes;
}

void BM_ExportTrim(benchmark::State &state) {
    set_up(state);
    EXFUNC host;
    FILTER fp = bench_filter(&host);
    for (auto _ : state) export_trim(nullptr, WM_FILTER_EXPORT, 0, 0, nullptr, &fp);
    state.SetItemsProcessed(state.iterations() * bench_frame_n);
}

// {frames, single-frame runs?}: one long run, and the worst case.
#define TRIM_SIZES Args({1 << 20, 0})->Args({1 << 24, 0})->Args({1 << 24, 1})
BENCHMARK(BM_ReadSourceFrames)->TRIM_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTrimListToMemory)->TRIM_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportTrim)->TRIM_SIZES->Unit(benchmark::kMillisecond);

}  // namespace
