// The Trim list's ways out that need a failing allocator, in both commands
// that make one, and the proof that no outcome of the Trim export leaves a
// heap block behind: the commands are linked into this program, whose
// malloc and free are counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_watch/box_recorder.h"
#include "desktop_watch/clipboard.h"
#include "tests/support/failing_malloc.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_files.h"
#include "tests/support/test_windows.h"
#include "tindrel/export_trim.h"
#include "varsk/build_trim_list.h"

namespace {

const char sentinel[] = "sentinel";
const std::string no_memory = "メモリ確保に失敗しました";

struct MemoryCase {
    const char *name;
    int frames;          // clip of single-frame runs 10000000, 10000002, ...
    int first, last;     // selection
    size_t failing_from; // allocations of at least this many bytes fail
    int status_calls;    // frames read before the failure
};

void PrintTo(const MemoryCase &c, std::ostream *os) { *os << c.name; }

// The array takes 4 bytes a selected frame; the text about 25.
const MemoryCase memory_cases[] = {
    {"no_memory_for_the_array", 1000, 0, 999, 4000, 0},
    {"no_memory_for_the_text", 100, 0, 99, 1000, 100},
};

class TrimExportMemory : public testing::TestWithParam<MemoryCase> {};

TEST_P(TrimExportMemory, ReportedWithNothingHeld) {
    const MemoryCase &c = GetParam();
    FakeHost host;
    host.fp.hwnd = test_window();
    for (int i = 0; i < c.frames; ++i) host.video.push_back(10000000 + 2 * i);
    host.select_first = c.first;
    host.select_last = c.last;
    ASSERT_TRUE(put_clipboard_text(sentinel));
    BoxRecorder recorder;
    long held_before = live_mallocs();
    fail_mallocs_from(c.failing_from);
    EXPECT_EQ(export_trim(nullptr, WM_FILTER_EXPORT, 0, 0, host.editp(), &host.fp), 0);
    fail_mallocs_from(0);
    EXPECT_EQ(live_mallocs(), held_before);
    EXPECT_EQ(host.count("get_frame_status"), c.status_calls);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, no_memory);
    EXPECT_EQ(recorder.boxes[0].caption, "Tindrel");
    EXPECT_EQ(recorder.boxes[0].owner, test_window());
    std::string held;
    ASSERT_TRUE(read_clipboard_text(&held));
    EXPECT_EQ(held, sentinel);
}

INSTANTIATE_TEST_SUITE_P(Rows, TrimExportMemory, testing::ValuesIn(memory_cases),
                         [](const testing::TestParamInfo<MemoryCase> &info) { return info.param.name; });

// The heap the command takes at once: the array of 4 bytes a selected
// frame and a text of exactly the list's size, however long the clip; the
// clipboard's copy (the stand-in's, not counted here) comes on top.
TEST(TrimExportHeap, PeakIsTheSelectionsArrayAndTheExactText) {
    struct Clip {
        const char *name;
        std::vector<std::vector<int>> runs;  // {file id, first, last}
        int frame_n;                         // the clip's count; 0: the runs'
        int first, last;                     // the selection
    };
    std::vector<std::vector<int>> single_frames, long_runs;
    for (int i = 0; i < 20000; ++i) single_frames.push_back({0, 10000000 + 2 * i, 10000000 + 2 * i});
    for (int i = 0; i < 20; ++i) long_runs.push_back({0, 2000 * i, 2000 * i + 999});
    const Clip clips[] = {
        {"every_frame_its_own_run", single_frames, 0, 0, 19999},
        {"runs_of_1000_frames", long_runs, 0, 0, 19999},
        {"few_frames_of_a_long_clip", long_runs, 0, 500, 1600},
        // 4 bytes for the array, not 64 MB.
        {"one_frame_of_a_2_24_frame_clip", {{0, 0, 9}}, 1 << 24, 5, 5},
    };
    for (const Clip &c : clips) {
        FakeHost host;
        host.fp.hwnd = test_window();
        host.set_runs(c.runs);
        if (c.frame_n) host.frame_n_override = c.frame_n;
        host.select_first = c.first;
        host.select_last = c.last;
        BoxRecorder recorder;
        take_peak_malloc_bytes();
        export_trim(nullptr, WM_FILTER_EXPORT, 0, 0, host.editp(), &host.fp);
        size_t peak = take_peak_malloc_bytes();
        std::string held;
        ASSERT_TRUE(read_clipboard_text(&held)) << c.name;
        EXPECT_TRUE(recorder.boxes.empty()) << c.name;
        size_t selected = (size_t)(c.last - c.first + 1);
        EXPECT_LE(peak, 4 * selected + held.size() + 1 + 256) << c.name;
    }
}

TEST(TrimExportHeap, NoOutcomeLeavesABlock) {
    struct Outcome {
        const char *name;
        void (*set_up)(FakeHost &);
        bool busy_clipboard;
    };
    const Outcome outcomes[] = {
        {"success", [](FakeHost &) {}, false},
        {"not_editing", [](FakeHost &h) { h.editing = false; }, false},
        {"no_frames", [](FakeHost &h) { h.video.clear(); }, false},
        {"no_selection", [](FakeHost &h) { h.has_selection = false; }, false},
        {"status_failed", [](FakeHost &h) { h.failing_frames = {4}; }, false},
        {"mixed_sources", [](FakeHost &h) { h.video[5] |= 1 << 24; }, false},
        {"busy_clipboard", [](FakeHost &) {}, true},
    };
    for (const Outcome &o : outcomes) {
        FakeHost host;
        host.fp.hwnd = test_window();
        host.set_runs({{0, 1, 10}});
        host.select_last = 9;
        o.set_up(host);
        BoxRecorder recorder;
        long held_before = live_mallocs();
        if (o.busy_clipboard) {
            ClipboardHolder holder;
            export_trim(nullptr, WM_FILTER_EXPORT, 0, 0, host.editp(), &host.fp);
        } else {
            export_trim(nullptr, WM_FILTER_EXPORT, 0, 0, host.editp(), &host.fp);
        }
        EXPECT_EQ(live_mallocs(), held_before) << o.name;
        EXPECT_EQ(recorder.boxes.size(), o.name == std::string("success") ? 0u : 1u) << o.name;
    }
}

// A "%T" whose frames find no memory: the script gets nothing there, and
// the user is told, in varsk's box.
TEST(ScriptTrimListMemory, NoMemoryForTheArrayIsShown) {
    FakeHost host;
    host.set_runs({{0, 0, 999}});
    host.select_last = 999;
    std::string file = scratch_dir() + "list.txt";
    FILE *stream = fopen(file.c_str(), "w");
    ASSERT_NE(stream, nullptr);
    BoxRecorder recorder;
    long held_before = live_mallocs();
    fail_mallocs_from(4000);
    EDIT_SELECTION selection = {&host.fp, host.editp()};
    build_trim_list(&selection, stream);
    fail_mallocs_from(0);
    EXPECT_EQ(live_mallocs(), held_before);
    fclose(stream);
    EXPECT_EQ(read_file(file), "");
    EXPECT_EQ(host.count("get_frame_status"), 0);
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, no_memory);
    EXPECT_EQ(recorder.boxes[0].caption, "Varsk");
    EXPECT_EQ(recorder.boxes[0].owner, nullptr);
}

}  // namespace
