// The Trim exporter loaded as the host loads it: every outcome's box, the
// clipboard's contents after it, in both lanes (real boxes and the real
// clipboard under Wine).
#include <gtest/gtest.h>
#include <limits.h>

#include <functional>
#include <optional>
#include <string>

#include "common/host.h"
#include "desktop_watch/box_recorder.h"
#include "desktop_watch/clipboard.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_files.h"
#include "tests/support/test_windows.h"

namespace {

const char sentinel[] = "sentinel: the clipboard before the export";

// The loaded tindrel.auf's record, for the whole program.
const FILTER_DLL *tindrel_record() {
    static const FILTER_DLL *record = plugin_record("tindrel.auf");
    return record;
}

BOOL run_export(FakeHost &host) {
    host.take_registration(tindrel_record());
    host.fp.hwnd = test_window();
    settle_clipboard();
    return tindrel_record()->func_WndProc(nullptr, WM_FILTER_EXPORT, 0, 0, host.editp(), &host.fp);
}

// The texts of the boxes, code page 932.
const std::string not_editing = "エクスポートは編集中のみ可能です";
const std::string no_frames = "フレームがありません";
const std::string no_selection = "選択範囲取得に失敗しました";
const std::string no_memory = "メモリ確保に失敗しました";
const std::string status_failed = "フレームステータス取得に失敗しました";
const std::string mixed_sources = "複数のファイルが連結されています";  // (no full stop)
const std::string clipboard_failed = "クリップボードへのコピーに失敗しました";

struct FailureCase {
    const char *name;
    std::function<void(FakeHost &)> set_up;
    const std::string *text;  // the one box's text
    bool clipboard_busy;      // another window holds the clipboard open
};

void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

const FailureCase failure_cases[] = {
    {"not_editing", [](FakeHost &h) { h.editing = false; }, &not_editing, false},
    {"no_frames", [](FakeHost &h) { h.video.clear(); }, &no_frames, false},
    {"no_selection", [](FakeHost &h) { h.has_selection = false; }, &no_selection, false},
    {"status_failed", [](FakeHost &h) { h.failing_frames = {3}; }, &status_failed, false},
    {"mixed_sources", [](FakeHost &h) { h.select_last = 12; }, &mixed_sources, false},
    {"clipboard_busy", [](FakeHost &) {}, &clipboard_failed, true},
};

class TrimExportFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(TrimExportFailure, OneBoxAndTheClipboardKeepsItsContents) {
    const FailureCase &c = GetParam();
    ASSERT_NE(tindrel_record(), nullptr);
    FakeHost host;
    host.set_runs({{0, 100, 109}, {1, 0, 9}});  // frames 0-9 file 0, 10-19 file 1
    host.select_first = 2;
    host.select_last = 6;
    c.set_up(host);
    ASSERT_TRUE(put_clipboard_text(sentinel));
    BoxRecorder recorder;
    {
        std::optional<ClipboardHolder> holder;
        if (c.clipboard_busy) {
            ASSERT_TRUE(holder.emplace().holding());
        }
        EXPECT_EQ(run_export(host), 0);
    }
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].text, *c.text);
    EXPECT_EQ(recorder.boxes[0].caption, "Tindrel");
    EXPECT_EQ(recorder.boxes[0].owner, test_window());
    EXPECT_EQ(recorder.boxes[0].style, (UINT)(MB_OK | MB_ICONERROR));
    std::string held;
    ASSERT_TRUE(read_clipboard_text(&held));
    EXPECT_EQ(held, sentinel);
    EXPECT_EQ(GetClipboardOwner(), other_test_window()) << "the clipboard changed hands";
    if (c.text == &not_editing) {
        EXPECT_EQ(host.calls, std::vector<std::string>{"is_editing"});  // asks nothing more
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TrimExportFailure, testing::ValuesIn(failure_cases),
                         [](const testing::TestParamInfo<FailureCase> &info) { return info.param.name; });

struct ListCase {
    const char *name;
    std::vector<std::vector<int>> runs;  // {file id, first, last} of the clip
    int first, last;                     // the selection
    const char *list;
};

void PrintTo(const ListCase &c, std::ostream *os) { *os << c.name; }

const ListCase list_cases[] = {
    {"one_frame", {{0, 40, 60}}, 5, 5, "Trim(45,45)\n"},
    {"five_runs", {{0, 10, 11}, {0, 20, 21}, {0, 30, 31}, {0, 40, 41}, {0, 50, 51}}, 0, 9,
     "Trim(10,11)++Trim(20,21)++Trim(30,31)++Trim(40,41)\n\\++Trim(50,51)\n"},
    {"nine_runs", {{0, 1, 1}, {0, 3, 3}, {0, 5, 5}, {0, 7, 7}, {0, 9, 9}, {0, 11, 11},
                   {0, 13, 13}, {0, 15, 15}, {0, 17, 17}}, 0, 8,
     "Trim(1,1)++Trim(3,3)++Trim(5,5)++Trim(7,7)\n\\++Trim(9,9)++Trim(11,11)++Trim(13,13)"
     "++Trim(15,15)\n\\++Trim(17,17)\n"},
    {"inside_second_file", {{0, 0, 99}, {1, 7, 7}, {1, 7, 8}, {1, 500, 520}}, 100, 110,
     "Trim(7,7)++Trim(7,8)++Trim(500,507)\n"},
    {"frame_zero_alone", {{0, 0, 0}, {0, 9, 9}}, 0, 1, "Trim(0,-1)++Trim(9,9)\n"},
};

class TrimExportList : public testing::TestWithParam<ListCase> {};

TEST_P(TrimExportList, ClipboardHoldsExactlyTheList) {
    const ListCase &c = GetParam();
    ASSERT_NE(tindrel_record(), nullptr);
    FakeHost host;
    host.set_runs(c.runs);
    host.select_first = c.first;
    host.select_last = c.last;
    ASSERT_TRUE(put_clipboard_text(sentinel));
    BoxRecorder recorder;
    EXPECT_EQ(run_export(host), 0);
    EXPECT_TRUE(recorder.boxes.empty());
    std::string held;
    ASSERT_TRUE(read_clipboard_text(&held));
    EXPECT_EQ(held, c.list);
    EXPECT_EQ(held.find('\r'), std::string::npos);
    EXPECT_EQ(GetClipboardOwner(), test_window()) << "owned by the plug-in's FILTER.hwnd";
}

INSTANTIATE_TEST_SUITE_P(Lists, TrimExportList, testing::ValuesIn(list_cases),
                         [](const testing::TestParamInfo<ListCase> &info) { return info.param.name; });

// A selection too large for a 32-bit process's memory: the array of source
// frame numbers cannot be had, and the user is told so.
TEST(TrimExport, SelectionTooLargeForMemoryIsReported) {
    if (sizeof(void *) > 4) GTEST_SKIP() << "only a 32-bit process runs out of room";
    ASSERT_NE(tindrel_record(), nullptr);
    for (int frame_n : {INT_MAX, 0x30000000}) {
        FakeHost host;
        host.set_runs({{0, 0, 9}});
        host.frame_n_override = frame_n;
        host.select_last = frame_n - 1;
        ASSERT_TRUE(put_clipboard_text(sentinel));
        BoxRecorder recorder;
        EXPECT_EQ(run_export(host), 0);
        ASSERT_EQ(recorder.boxes.size(), 1u);
        EXPECT_EQ(recorder.boxes[0].text, no_memory);
        EXPECT_EQ(host.count("get_frame_status"), 0);
        std::string held;
        ASSERT_TRUE(read_clipboard_text(&held));
        EXPECT_EQ(held, sentinel);
    }
}

// The largest list there is: every frame of a 2^24-frame clip a run of its
// own, with 8-digit numbers. The text is sized from the runs, so it fits.
TEST(TrimExport, WholeHugeClipOfSingleFrameRunsIsExported) {
    ASSERT_NE(tindrel_record(), nullptr);
    static const int frame_n = 1 << 24;
    // Source frames 10000000, 10000002, ... repeating: no two neighbours run on.
    static auto source_frame = [](int frame) { return 10000000 + 2 * (frame % 3000000); };
    FakeHost host;
    host.record_calls = false;  // not 2^24 records
    host.frame_n_override = frame_n;
    host.frame_video = [](int frame, int *video) {
        *video = FakeHost::video_of(3, source_frame(frame));
        return true;
    };
    host.select_first = 0;
    host.select_last = frame_n - 1;
    BoxRecorder recorder;
    EXPECT_EQ(run_export(host), 0);
    EXPECT_TRUE(recorder.boxes.empty());
    std::string held;
    ASSERT_TRUE(read_clipboard_text(&held));
    // 25 bytes a call with its join, 2 more a line break, less the NUL.
    size_t k = frame_n;
    EXPECT_EQ(held.size(), 25 * k + 2 * ((k - 1) / 4) - 1);
    const std::string start = "Trim(10000000,10000000)++Trim(10000002,10000002)++";
    EXPECT_EQ(held.compare(0, start.size(), start), 0);
    std::string last = std::to_string(source_frame(frame_n - 1));
    const std::string end = ")++Trim(" + last + "," + last + ")\n";
    EXPECT_EQ(held.compare(held.size() - end.size(), end.size(), end), 0);
}

}  // namespace
