// The Windows lane's figures: the worst-case and typical Trim export and
// the script export of a 16 MiB template, each beside its floor, timed
// under Wine by the real Windows binaries' code (make bench-windows). The
// best of a few turns of each; the table as make bench prints it.
#include <windows.h>
#include <stdio.h>

#include <chrono>
#include <functional>
#include <string>

#include "bench/floor_table.h"
#include "bench/template_files.h"
#include "bench/trim_clip.h"
#include "desktop_watch/clipboard.h"
#include "tindrel/export_trim.h"

namespace {

const int turns = 5;

double ms_of(const std::function<void()> &run) {
    auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Lets go of the last export's text, so that one export's clipboard block
// does not sit in the address space of the next.
void empty_clipboard() { put_clipboard_text(""); }

// Runs the case and its floor turn about, the best of each to the table;
// after_case (untimed) clears up after the case.
void time_beside_floor(const std::string &name, double goal, const std::function<void()> &run_case,
                       const std::function<void()> &run_floor,
                       const std::function<void()> &after_case = [] {}) {
    FloorRow row = {name, 1e30, 1e30, goal};
    for (int turn = 0; turn < turns; ++turn) {
        double case_ms = ms_of(run_case);
        after_case();
        double floor_ms = ms_of(run_floor);
        if (case_ms < row.case_ms) row.case_ms = case_ms;
        if (floor_ms < row.floor_ms) row.floor_ms = floor_ms;
    }
    add_floor_row(row);
    fprintf(stderr, "%s: %.1f ms, floor %.1f ms\n", name.c_str(), row.case_ms, row.floor_ms);
}

void time_trim_export(int bits, TrimClipKind kind) {
    int frame_n = 1 << bits;
    ScriptedHost host;
    set_trim_clip(&host, frame_n, kind);
    std::string name = "Trim export, 2^" + std::to_string(bits) + " frames, " +
                       (kind == TRIM_CLIP_WORST ? "every frame its own run" : "runs of 1,000 frames");
    take_status_calls(&host);
    time_beside_floor(
        name, 1.25,
        [&] {
            export_trim(nullptr, WM_FILTER_EXPORT, 0, 0, host.editp(), &host.fp);
            long calls = take_status_calls(&host);
            if (calls != frame_n)
                fail_floor_case(name, std::to_string(calls) + " frame status calls for " +
                                          std::to_string(frame_n) + " selected frames");
        },
        [&] {
            trim_export_floor(&host);
            take_status_calls(&host);
        },
        empty_clipboard);
}

void time_script_export(bool path_codes) {
    const std::string template_file = "export_timing_template.txt";
    const std::string script_file = "export_timing_script.avs";
    const std::string copy_file = "export_timing_copy.txt";
    write_bytes(template_file, crlf_template(16 << 20, path_codes));
    ScriptedHost host;  // no "%T" in these templates
    time_beside_floor(
        path_codes ? "Script export, 16 MiB, a path code every 80 bytes" : "Script export, 16 MiB, plain text",
        2.0, [&] { expand_template_file(template_file, script_file, &host); },
        [&] { copy_text_file(template_file, copy_file); });
    for (const std::string &f : {template_file, script_file, copy_file}) remove(f.c_str());
}

}  // namespace

int main() {
    time_trim_export(20, TRIM_CLIP_WORST);
    time_trim_export(20, TRIM_CLIP_TYPICAL);
    time_trim_export(24, TRIM_CLIP_WORST);
    time_trim_export(24, TRIM_CLIP_TYPICAL);
    time_script_export(false);
    time_script_export(true);
    return print_floor_table(stdout) ? 0 : 1;
}
