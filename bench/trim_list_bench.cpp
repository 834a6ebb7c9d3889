// The Trim list of the largest selections: reading the frame statuses,
// writing the list into memory, and the whole Trim export to the clipboard
// beside its floor (trim_clip.h).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "bench/beside_floor.h"
#include "bench/floor_table.h"
#include "bench/trim_clip.h"
#include "common/read_source_frames.h"
#include "common/trim_list.h"
#include "tindrel/export_trim.h"

namespace {

// range(0) frames; range(1): 1 for the worst case, 0 for runs of 1,000.
void set_up(ScriptedHost *host, const benchmark::State &state) {
    set_trim_clip(host, (int)state.range(0), state.range(1) ? TRIM_CLIP_WORST : TRIM_CLIP_TYPICAL);
}

std::string case_name(const char *what, const benchmark::State &state) {
    int bits = 0;
    while ((1L << bits) < state.range(0)) ++bits;
    return std::string(what) + ", 2^" + std::to_string(bits) + " frames, " +
           (state.range(1) ? "every frame its own run" : "runs of 1,000 frames");
}

void BM_ReadSourceFrames(benchmark::State &state) {
    ScriptedHost host;
    set_up(&host, state);
    for (auto _ : state) {
        SOURCE_FRAMES frames = {};
        read_source_frames(&host.fp, host.editp(), &frames);
        free(frames.video);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_WriteTrimListToMemory(benchmark::State &state) {
    ScriptedHost host;
    set_up(&host, state);
    SOURCE_FRAMES frames = {};
    read_source_frames(&host.fp, host.editp(), &frames);
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<char> text(trim_list_length(&frames) + 1);
        TRIM_SINK sink = trim_memory_sink(text.data(), text.size());
        write_trim_list(&frames, &sink);
        bytes = sink.memory.length;
        benchmark::DoNotOptimize(text.data());
    }
    free(frames.video);
    state.SetBytesProcessed(state.iterations() * (int64_t)bytes);
    state.counters["list_bytes"] = (double)bytes;
}

// The command as the host runs it, beside its floor. Every export must ask
// for each selected frame's status exactly once.
void BM_ExportTrim(benchmark::State &state) {
    ScriptedHost host;
    set_up(&host, state);
    std::string name = case_name("Trim export", state);
    long frame_n = (long)state.range(0);
    take_status_calls(&host);
    run_beside_floor(
        state, name.c_str(), 1.25,
        [&] {
            export_trim(nullptr, WM_FILTER_EXPORT, 0, 0, host.editp(), &host.fp);
            long calls = take_status_calls(&host);
            if (calls != frame_n) {
                std::string why = std::to_string(calls) + " frame status calls for " +
                                  std::to_string(frame_n) + " selected frames";
                fail_floor_case(name, why);
                state.SkipWithError(why.c_str());
            }
        },
        [&] {
            trim_export_floor(&host);
            take_status_calls(&host);
        });
    state.SetItemsProcessed(state.iterations() * frame_n);
}

// {frames, every frame its own run?}
#define TRIM_SIZES Args({1 << 20, 0})->Args({1 << 20, 1})->Args({1 << 24, 0})->Args({1 << 24, 1})
BENCHMARK(BM_ReadSourceFrames)->TRIM_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTrimListToMemory)->TRIM_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportTrim)->TRIM_SIZES->UseManualTime()->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace
