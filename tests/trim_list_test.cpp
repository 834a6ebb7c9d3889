// The Trim list: reading rules, the one-source check, the text in both
// sinks, and what AviSynth makes of the text.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <random>
#include <string>
#include <vector>

#include "common/read_source_frames.h"
#include "common/trim_list.h"
#include "desktop_watch/box_recorder.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_files.h"
#include "tests/support/test_windows.h"
#include "varsk/build_trim_list.h"

namespace {

// The list through the memory sink, "" when reading failed.
std::string memory_list(FakeHost &host, TRIM_RESULT *result = nullptr) {
    // Zero-initialised so that frames.video starts null; the reader is expected to set it only
    // when it returns TRIM_DONE, and the failure tests check that it stays null otherwise.
    SOURCE_FRAMES frames = {};
    TRIM_RESULT r = read_source_frames(&host.fp, host.editp(), &frames);
    if (result) *result = r;
    // On any failure the function returns before the sink is built, and nothing is freed because
    // no buffer was handed over.
    if (r != TRIM_DONE) return "";
    uint64_t length = trim_list_length(&frames);
    // One byte more than trim_list_length for the terminating NUL.
    // MemorySinkNeverWritesPastItsCapacity shows that a capacity of exactly the text length still
    // overflows, so the length counts no NUL.
    std::vector<char> text(length + 1);
    TRIM_SINK sink = trim_memory_sink(text.data(), text.size());
    write_trim_list(&frames, &sink);
    // The length predicted by trim_list_length must match what write_trim_list actually wrote,
    // with no overflow.
    EXPECT_FALSE(sink.memory.overflow);
    EXPECT_EQ(sink.memory.length, length);
    // Each run is one Trim call of the list.
    std::string list(text.data());
    size_t calls = 0;
    // The next search starts at at + 1 so the same "Trim(" is not counted twice. For example,
    // worked_example's list holds five calls.
    for (size_t at = list.find("Trim("); at != std::string::npos; at = list.find("Trim(", at + 1))
        ++calls;
    // trim_run_count must agree with the calls found in the text, one call per run of consecutive
    // source frames.
    EXPECT_EQ(trim_run_count(&frames), calls);
    // The reader allocates the frame buffer and the caller releases it with free.
    free(frames.video);
    return list;
}

// Source frames 0..n-1 of file 0, in a clip given frame by frame.
void set_source_frames(FakeHost &host, const std::vector<int> &source_frames, int file_id = 0) {
    // Replaces any earlier clip, so clip frame i shows source frame source_frames[i] of file_id.
    host.video.clear();
    for (int f : source_frames) host.video.push_back(FakeHost::video_of(file_id, f));
}

// One list case: the clip, the selection as reported (it may lie outside the clip), and the exact
// expected text.
struct ListCase {
    const char *name;
    std::vector<int> clip;  // source frame of each clip frame (file 0)
    int first, last;        // selection as the host reports it
    const char *list;       // expected, LF line ends
};

// A run breaks wherever the next source frame is not the previous one plus one, and four calls fit
// on a line before a new line starting with "\++". In worked_example the selection 10..20 covers
// 100-102, 200-201, 50-52, 300 and 400-401, which is five runs, so the fifth moves to a second
// line. The selection is clamped into the clip and its end is never before its start: 2..0 on four
// frames keeps only frame 2 (source 6). 16777215 is 2^24 - 1, just below the bit that file1 sets.
const ListCase list_cases[] = {
    {"worked_example",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 101, 102, 200, 201, 50, 51, 52, 300, 400, 401},
     10, 20,
     "Trim(100,102)++Trim(200,201)++Trim(50,52)++Trim(300,300)\n\\++Trim(400,401)\n"},
    {"one_frame", {5, 6, 7}, 1, 1, "Trim(6,6)\n"},
    {"one_long_run", {10, 11, 12, 13, 14, 15}, 0, 5, "Trim(10,15)\n"},
    {"four_runs_one_line", {1, 3, 5, 7}, 0, 3, "Trim(1,1)++Trim(3,3)++Trim(5,5)++Trim(7,7)\n"},
    {"five_runs_break_the_line", {1, 3, 5, 7, 9}, 0, 4,
     "Trim(1,1)++Trim(3,3)++Trim(5,5)++Trim(7,7)\n\\++Trim(9,9)\n"},
    {"eight_runs_two_full_lines", {1, 3, 5, 7, 9, 11, 13, 15}, 0, 7,
     "Trim(1,1)++Trim(3,3)++Trim(5,5)++Trim(7,7)\n\\++Trim(9,9)++Trim(11,11)++Trim(13,13)++Trim(15,15)\n"},
    {"nine_runs_three_lines", {1, 3, 5, 7, 9, 11, 13, 15, 17}, 0, 8,
     "Trim(1,1)++Trim(3,3)++Trim(5,5)++Trim(7,7)\n\\++Trim(9,9)++Trim(11,11)++Trim(13,13)++Trim(15,15)\n"
     "\\++Trim(17,17)\n"},
    {"frame_shown_twice", {7, 7, 8}, 0, 2, "Trim(7,7)++Trim(7,8)\n"},
    {"going_backwards", {9, 8}, 0, 1, "Trim(9,9)++Trim(8,8)\n"},
    // AviSynth reads a last frame of 0 as "to the end": frame 0 alone is a
    // count of one.
    {"single_frame_zero", {0, 1, 2}, 0, 0, "Trim(0,-1)\n"},
    {"frame_zero_then_more", {0, 5, 0, 1}, 0, 3, "Trim(0,-1)++Trim(5,5)++Trim(0,1)\n"},
    {"run_from_zero", {0, 1, 2}, 0, 2, "Trim(0,2)\n"},
    {"start_before_clip", {4, 5, 6}, -5, 1, "Trim(4,5)\n"},
    {"end_past_clip", {4, 5, 6}, 1, 99, "Trim(5,6)\n"},
    {"start_at_clip_end_collapses", {4, 5, 6}, 3, 99, "Trim(6,6)\n"},
    {"start_far_past_end", {4, 5, 6}, 50, 60, "Trim(6,6)\n"},
    {"end_before_start_keeps_start", {4, 5, 6, 9}, 2, 0, "Trim(6,6)\n"},
    {"both_negative", {4, 5, 6}, -3, -1, "Trim(4,4)\n"},
    {"largest_source_frame", {16777214, 16777215}, 0, 1, "Trim(16777214,16777215)\n"},
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const ListCase &c, std::ostream *os) { *os << c.name; }

// The case's clip and selection, for both sinks.
class TrimListCase : public testing::TestWithParam<ListCase> {
protected:
    void SetUp() override {
        set_source_frames(host, GetParam().clip);
        host.select_first = GetParam().first;
        host.select_last = GetParam().last;
    }
    FakeHost host;
};

// The memory sink's text is compared with LF line ends as written, and a successful list must show
// no box.
TEST_P(TrimListCase, MemorySinkHasLfLines) {
    const ListCase &c = GetParam();
    BoxRecorder recorder;
    EXPECT_EQ(memory_list(host), c.list);
    EXPECT_TRUE(recorder.boxes.empty());
}

TEST_P(TrimListCase, StreamSinkHasCrLfLines) {
    const ListCase &c = GetParam();
    std::string file = scratch_dir() + "list.txt";
    FILE *stream = fopen(file.c_str(), "w");
    ASSERT_NE(stream, nullptr);
    // The markers on each side prove that build_trim_list writes nothing before or after the list.
    fputs("<", stream);
    EDIT_SELECTION selection = {&host.fp, host.editp()};
    build_trim_list(&selection, stream);
    fputs(">", stream);
    ASSERT_EQ(fclose(stream), 0);
    std::string expected = "<";
    // The stream form is the same list with each LF turned into CR LF.
    for (const char *p = c.list; *p; ++p) expected += *p == '\n' ? std::string("\r\n") : std::string(1, *p);
    EXPECT_EQ(read_file(file), expected + ">");
}

// Each instantiated test is named after its case.
INSTANTIATE_TEST_SUITE_P(Lists, TrimListCase, testing::ValuesIn(list_cases),
                         [](const testing::TestParamInfo<ListCase> &info) { return info.param.name; });

// File id 0xFF sits in the high bits of every frame, so the one-source check passes and the id
// does not show in the numbers.
TEST(TrimList, TopBitsEqualAcrossSelectionAreAcceptedAndDropped) {
    FakeHost host;
    set_source_frames(host, {3, 4, 5}, 0xFF);
    host.select_first = 0;
    host.select_last = 2;
    EXPECT_EQ(memory_list(host), "Trim(3,5)\n");
}

// The selection lies wholly in the second file (clip frame 100 is its frame 7). The reader asks
// for status only of frames 100..105, so the first file's frames never make the clip count as
// mixed.
TEST(TrimList, SelectionInsideSecondFileOfJoinedClipReadsOnlyTheSelection) {
    FakeHost host;
    host.set_runs({{0, 0, 99}, {1, 7, 20}});
    host.select_first = 100;
    host.select_last = 105;
    EXPECT_EQ(memory_list(host), "Trim(7,12)\n");
    EXPECT_EQ(host.count("get_frame_status"), 6);
    EXPECT_EQ(host.count("get_frame_status 99"), 0);
    EXPECT_EQ(host.count("get_frame_status 106"), 0);
}

// Tries every capacity from 1 to one byte past the full text. Overflow is expected below
// full.size() + 1, and the result is always a NUL-terminated prefix of the full list.
TEST(TrimList, MemorySinkNeverWritesPastItsCapacity) {
    FakeHost host;
    set_source_frames(host, {1, 3, 5, 7, 9});
    host.select_last = 4;
    SOURCE_FRAMES frames = {};
    ASSERT_EQ(read_source_frames(&host.fp, host.editp(), &frames), TRIM_DONE);
    const std::string full = "Trim(1,1)++Trim(3,3)++Trim(5,5)++Trim(7,7)\n\\++Trim(9,9)\n";
    for (size_t capacity = 1; capacity <= full.size() + 1; ++capacity) {
        // Eight '#' guard bytes past the capacity must stay untouched.
        std::vector<char> text(capacity + 8, '#');
        TRIM_SINK sink = trim_memory_sink(text.data(), capacity);
        write_trim_list(&frames, &sink);
        EXPECT_EQ(sink.memory.overflow, capacity < full.size() + 1) << capacity;
        std::string written(text.data());
        EXPECT_LT(written.size(), capacity);
        EXPECT_EQ(full.compare(0, written.size(), written), 0) << "a prefix of whole pieces";
        for (size_t i = capacity; i < text.size(); ++i) ASSERT_EQ(text[i], '#') << capacity;
    }
    free(frames.video);
}

// The script exporter's boxes for a "%T" it cannot fill, code page 932.
const std::string no_frames_text = "フレームがありません";
const std::string no_selection_text = "選択範囲取得に失敗しました";
const std::string status_failed_text = "フレームステータス取得に失敗しました";
const std::string mixed_sources_text = "複数のファイルが連結されています。";

// Outcomes that are not a list: what the reader returns (showing nothing
// itself), which frames it asked for, and the one box the script exporter
// then shows for its "%T".
struct FailureCase {
    const char *name;
    int frame_n_override;       // -1: the clip's own count
    bool has_selection;
    std::vector<int> video;     // FRAME_STATUS.video per frame
    int first, last;
    std::vector<int> failing;   // frames whose status cannot be read
    TRIM_RESULT result;
    const std::string *box;     // varsk's box text
    int status_calls;           // get_frame_status calls made
};

// ORing this into a video value puts the frame in another file, which is what makes the
// mixed_sources cases mixed.
const int file1 = 1 << 24;

// The reader stops at the first bad frame, and status_calls shows where. In
// mixed_before_unreadable, frame 1 is from file1, so reading ends after two calls, before
// unreadable frame 2. The count and selection cases fail before any status is read, giving 0
// calls.
const FailureCase failure_cases[] = {
    {"no_frames", 0, true, {}, 0, 0, {}, TRIM_NO_FRAMES, &no_frames_text, 0},
    {"negative_frame_count", -4, true, {}, 0, 0, {}, TRIM_NO_FRAMES, &no_frames_text, 0},
    {"no_selection", -1, false, {1, 2}, 0, 1, {}, TRIM_NO_SELECTION, &no_selection_text, 0},
    {"status_fails", -1, true, {1, 2, 3}, 0, 2, {1}, TRIM_STATUS_FAILED, &status_failed_text, 2},
    {"mixed_sources", -1, true, {1, 2, file1 | 3}, 0, 2, {}, TRIM_MIXED_SOURCES, &mixed_sources_text, 3},
    {"mixed_before_unreadable", -1, true, {1, file1 | 2, 3}, 0, 2, {2}, TRIM_MIXED_SOURCES,
     &mixed_sources_text, 2},
    {"unreadable_before_mixed", -1, true, {1, 2, file1 | 3}, 0, 2, {1}, TRIM_STATUS_FAILED,
     &status_failed_text, 2},
    {"first_frame_unreadable", -1, true, {1, 2}, 0, 1, {0}, TRIM_STATUS_FAILED, &status_failed_text, 1},
};

void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

class TrimFailure : public testing::TestWithParam<FailureCase> {
protected:
    void SetUp() override {
        const FailureCase &c = GetParam();
        host.frame_n_override = c.frame_n_override;
        host.has_selection = c.has_selection;
        host.video = c.video;
        host.select_first = c.first;
        host.select_last = c.last;
        host.failing_frames.insert(c.failing.begin(), c.failing.end());
    }
    FakeHost host;
};

// The reader reports only through its result: it shows no box and hands over no buffer.
TEST_P(TrimFailure, ReaderShowsNothingAndHoldsNothing) {
    const FailureCase &c = GetParam();
    BoxRecorder recorder;
    SOURCE_FRAMES frames = {};
    EXPECT_EQ(read_source_frames(&host.fp, host.editp(), &frames), c.result);
    EXPECT_EQ(frames.video, nullptr);  // nothing handed over (leaks: sanitizer)
    EXPECT_EQ(host.count("get_frame_status"), c.status_calls);
    EXPECT_TRUE(recorder.boxes.empty());
}

// Through build_trim_list a failure writes nothing to the stream and shows exactly one task-modal
// error box with no owner.
TEST_P(TrimFailure, ScriptGetsNothingAndVarskShowsItsBox) {
    const FailureCase &c = GetParam();
    std::string file = scratch_dir() + "list.txt";
    FILE *stream = fopen(file.c_str(), "w");
    ASSERT_NE(stream, nullptr);
    BoxRecorder recorder;
    EDIT_SELECTION selection = {&host.fp, host.editp()};
    build_trim_list(&selection, stream);
    fclose(stream);
    EXPECT_EQ(read_file(file), "");
    ASSERT_EQ(recorder.boxes.size(), 1u);
    const RecordedBox &box = recorder.boxes[0];
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.caption, "Varsk");
    EXPECT_EQ(box.style, (UINT)(MB_OK | MB_ICONERROR | MB_TASKMODAL));
    EXPECT_EQ(box.text, *c.box);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, TrimFailure, testing::ValuesIn(failure_cases),
                         [](const testing::TestParamInfo<FailureCase> &info) { return info.param.name; });

// AviSynth's reading of one Trim(a,b) on a source of source_length frames:
// b == 0 runs to the end, b < 0 is a count of -b frames.
void avisynth_trim(int a, int b, int source_length, std::vector<int> &out) {
    // Trim(0,-1) gives last = 0 + 1 - 1 = 0, so frame 0 alone. Trim(5,0) on 60 frames gives 5..59.
    int last = b == 0 ? source_length - 1 : b < 0 ? a - b - 1 : b;
    for (int f = a; f <= last; ++f) out.push_back(f);
}

// The frames a Trim list selects, as AviSynth would splice them.
std::vector<int> avisynth_frames(const std::string &list, int source_length) {
    std::vector<int> frames;
    size_t at = 0;
    while ((at = list.find("Trim(", at)) != std::string::npos) {
        at += 5;
        int a = 0, b = 0;
        int used = 0;
        // %n is stored only if the closing ")" matched, so used == 0 catches a call whose second
        // number is not followed by ")".
        if (sscanf(list.c_str() + at, "%d,%d)%n", &a, &b, &used) != 2 || used == 0) {
            ADD_FAILURE() << "unreadable call at " << at;
            break;
        }
        avisynth_trim(a, b, source_length, frames);
    }
    return frames;
}

TEST(TrimList, AviSynthReadsBackTheSelectedSourceFrames) {
    const int source_length = 60;
    // A fixed seed makes all 500 rounds the same on every run.
    std::mt19937 random(20261212);
    for (int round = 0; round < 500; ++round) {
        FakeHost host;
        // Each clip is 1 to 40 frames long.
        int n = 1 + (int)(random() % 40);
        std::vector<int> clip;
        int f = (int)(random() % 5);
        for (int i = 0; i < n; ++i) {
            // One case in four jumps anywhere in the source, one repeats the frame, and two play
            // on, wrapping to 0 at source_length.
            switch (random() % 4) {
            case 0: f = (int)(random() % source_length); break;  // a cut
            case 1: break;                                       // shown again
            default: f = f + 1 < source_length ? f + 1 : 0;      // plays on
            }
            clip.push_back(f);
        }
        // All frames come from one file, with id 0, 1 or 2.
        set_source_frames(host, clip, (int)(random() % 3));
        // Both ends range from -2 to n + 1, so they sometimes fall outside the clip or in reverse
        // order.
        host.select_first = (int)(random() % (n + 4)) - 2;
        host.select_last = (int)(random() % (n + 4)) - 2;
        std::string list = memory_list(host);
        // Same clamping as the list cases: start into 0..n-1, end clamped and never before start.
        int s = std::clamp(host.select_first, 0, n - 1);
        int e = std::max(s, std::clamp(host.select_last, 0, n - 1));
        std::vector<int> selected(clip.begin() + s, clip.begin() + e + 1);
        ASSERT_EQ(avisynth_frames(list, source_length), selected) << list;
        // The list always ends in LF, and no line ends right after "++", since a continuation line
        // starts with "\++".
        ASSERT_EQ(list.back(), '\n');
        ASSERT_EQ(list.find("++\n"), std::string::npos);
    }
}

}  // namespace
