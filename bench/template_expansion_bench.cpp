// Template expansion throughput: large templates through the text-mode
// streams, from file to file, as an export runs them.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "host_side/host_records.h"
#include "varsk/template_expansion.h"

namespace {

// A selection of frame_n frames of one file, a cut every ten frames: the
// Trim list of "%T" has frame_n / 10 calls.
int frame_n = 0;
int bench_get_frame_n(void *) { return frame_n; }
BOOL bench_get_select_frame(void *, int *first, int *last) {
    *first = 0;
    *last = frame_n - 1;
    return TRUE;
}
BOOL bench_get_frame_status(void *, int frame, FRAME_STATUS *status) {
    fill_frame_status(status, frame / 10 * 20 + frame % 10);
    return TRUE;
}

// A scratch folder for one benchmark, removed with its files afterwards.
struct SCRATCH {
    char unix_dir[32];  // Linux name, for the clean-up
    std::string dos;    // the same folder as the plug-in names it, with "\\"
};

SCRATCH make_scratch() {
    SCRATCH scratch = {"/tmp/varsk_bench_XXXXXX", "Z:"};
    if (!mkdtemp(scratch.unix_dir)) abort();
    for (const char *p = scratch.unix_dir; *p; ++p) scratch.dos += *p == '/' ? '\\' : *p;
    scratch.dos += '\\';
    return scratch;
}

void remove_scratch(const SCRATCH &scratch) {
    std::string dir = scratch.unix_dir;
    unlink((dir + "/template.txt").c_str());
    unlink((dir + "/script.avs").c_str());
    rmdir(scratch.unix_dir);
}

void write_template(const std::string &file, const std::string &bytes) {
    FILE *f = fopen(file.c_str(), "wb");
    if (!f || fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || fclose(f) != 0) abort();
}

// Expands template_bytes once per iteration.
void expand_file(benchmark::State &state, const std::string &template_bytes) {
    SCRATCH scratch = make_scratch();
    std::string template_file = scratch.dos + "template.txt", script_file = scratch.dos + "script.avs";
    write_template(template_file, template_bytes);
    FULL_PATH output, source;
    get_full_path("D:\\enc\\ep01.avs", &output);
    get_full_path("C:\\cap\\take2.avi", &source);
    EXFUNC exfunc = {};
    exfunc.get_frame_n = bench_get_frame_n;
    exfunc.get_select_frame = bench_get_select_frame;
    exfunc.get_frame_status = bench_get_frame_status;
    fill_unused_services(&exfunc, abort_on_unused_service);
    FILTER fp = {};
    fp.exfunc = &exfunc;
    for (auto _ : state) {
        FILE *template_stream = fopen(template_file.c_str(), "r");
        FILE *script_stream = fopen(script_file.c_str(), "w");
        if (!template_stream || !script_stream) abort();
        expand_template(template_stream, script_stream, &output, &source, &fp, nullptr);
        fclose(template_stream);
        fclose(script_stream);
    }
    remove_scratch(scratch);
}

// Bytes processed: the template's.
void count_template_bytes(benchmark::State &state, const std::string &template_bytes) {
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)template_bytes.size());
}

// Plain script text, 80-byte CR LF lines, no codes.
void BM_PlainText(benchmark::State &state) {
    std::string line(78, 'a');
    std::string bytes;
    while (bytes.size() < (size_t)state.range(0)) bytes += line + "\r\n";
    frame_n = 1;
    expand_file(state, bytes);
    count_template_bytes(state, bytes);
}
BENCHMARK(BM_PlainText)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

// Lines of path codes: each template byte writes several script bytes.
void BM_PathCodes(benchmark::State &state) {
    std::string bytes;
    while (bytes.size() < (size_t)state.range(0)) bytes += "%V|%U|%v|%u|%S|%R|%s|%r|%%\n";
    frame_n = 1;
    expand_file(state, bytes);
    count_template_bytes(state, bytes);
}
BENCHMARK(BM_PathCodes)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// One "%T" over a selection of range(0) frames.
void BM_TrimList(benchmark::State &state) {
    frame_n = (int)state.range(0);
    expand_file(state, "a=%T\n");
    state.counters["frames/s"] = benchmark::Counter((double)frame_n, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TrimList)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
