// Template expansion throughput: large templates through the text-mode
// streams, from file to file, as an export runs them; the 16 MiB templates
// beside their floor (template_files.h).
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "bench/beside_floor.h"
#include "bench/template_files.h"
#include "host_side/scripted_host.h"

namespace {

// A selection of frame_n frames of one file, a cut every ten frames: the
// Trim list of "%T" has frame_n / 10 calls.
void set_selection(ScriptedHost *host, int frame_n) {
    host->frame_n_override = frame_n;
    host->frame_video = [](int frame, int *video) {
        *video = frame / 10 * 20 + frame % 10;
        return true;
    };
    host->select_first = 0;
    host->select_last = frame_n - 1;
}

// A scratch folder for one benchmark, removed with its files afterwards:
// the template, the script, and the floor's copy.
struct Scratch {
    char unix_dir[32];  // Linux name, for the clean-up
    std::string dos;    // the same folder as the plug-in names it, with "\\"
    std::string template_file, script_file, copy_file;  // DOS names
};

Scratch make_scratch() {
    Scratch scratch = {"/tmp/varsk_bench_XXXXXX", "Z:", "", "", ""};
    if (!mkdtemp(scratch.unix_dir)) abort();
    for (const char *p = scratch.unix_dir; *p; ++p) scratch.dos += *p == '/' ? '\\' : *p;
    scratch.dos += '\\';
    scratch.template_file = scratch.dos + "template.txt";
    scratch.script_file = scratch.dos + "script.avs";
    scratch.copy_file = scratch.dos + "copy.txt";
    return scratch;
}

void remove_scratch(const Scratch &scratch) {
    std::string dir = scratch.unix_dir;
    for (const char *name : {"/template.txt", "/script.avs", "/copy.txt"}) unlink((dir + name).c_str());
    rmdir(scratch.unix_dir);
}

// Expands template_bytes once per iteration.
void expand_file(benchmark::State &state, const std::string &template_bytes, int frame_n) {
    Scratch scratch = make_scratch();
    write_bytes(scratch.template_file, template_bytes);
    ScriptedHost host;
    set_selection(&host, frame_n);
    for (auto _ : state) expand_template_file(scratch.template_file, scratch.script_file, &host);
    remove_scratch(scratch);
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)template_bytes.size());
}

// Plain script text, 80-byte CR LF lines, no codes.
void BM_PlainText(benchmark::State &state) {
    expand_file(state, crlf_template((size_t)state.range(0), false), 1);
}
BENCHMARK(BM_PlainText)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// Lines of path codes: each template byte writes several script bytes.
void BM_PathCodes(benchmark::State &state) {
    std::string bytes;
    while (bytes.size() < (size_t)state.range(0)) bytes += "%V|%U|%v|%u|%S|%R|%s|%r|%%\n";
    expand_file(state, bytes, 1);
}
BENCHMARK(BM_PathCodes)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// One "%T" over a selection of range(0) frames.
void BM_TrimList(benchmark::State &state) {
    expand_file(state, "a=%T\n", (int)state.range(0));
    state.counters["frames/s"] = benchmark::Counter((double)state.range(0), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TrimList)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A 16 MiB template with CR LF lines, range(0): with a path code every 80
// bytes; beside the template copied through the same streams in blocks.
void BM_ScriptExport(benchmark::State &state) {
    bool path_codes = state.range(0) != 0;
    std::string template_bytes = crlf_template(16 << 20, path_codes);
    Scratch scratch = make_scratch();
    write_bytes(scratch.template_file, template_bytes);
    ScriptedHost host;
    set_selection(&host, 1);
    run_beside_floor(
        state, path_codes ? "Script export, 16 MiB, a path code every 80 bytes" : "Script export, 16 MiB, plain text",
        2.0, [&] { expand_template_file(scratch.template_file, scratch.script_file, &host); },
        [&] { copy_text_file(scratch.template_file, scratch.copy_file); });
    remove_scratch(scratch);
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)template_bytes.size());
}
BENCHMARK(BM_ScriptExport)->Arg(0)->Arg(1)->UseManualTime()->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace
