// The filter-settings export command against the fake host and the lane's
// real clipboard, module lookup and message boxes: natively the stand-in,
// under Wine the real ones.
#include <gtest/gtest.h>
#include <limits.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/host.h"
#include "omblet/export_filter_settings.h"
#include "omblet/module_base_name.h"
#include "desktop_watch/box_recorder.h"
#include "desktop_watch/clipboard.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_files.h"
#include "tests/support/test_windows.h"

namespace {

const char sentinel[] = "sentinel: what the clipboard held before";

// The two names excluded.
const std::string frame_rate = "フレームレートの設定";
const std::string field_order = "フィールドオーダー";
const std::string omblet_menu_name = "フィルタ設定";
const std::string copy_failed_text = "クリップボードへのコピーに失敗しました";

FakeFilter make_filter(const std::string &name, std::vector<int> track, std::vector<int> check,
                       HMODULE module = nullptr, int flag = 0, bool active = true) {
    FakeFilter f;
    f.name = name;
    f.track = std::move(track);
    f.check = std::move(check);
    f.filter.dll_hinst = module;
    f.filter.flag = flag;
    f.active = active;
    return f;
}

// A real module of known name: the Trim exporter's binary, loaded once.
HMODULE tindrel_module(void) {
    static HMODULE module = LoadLibraryA(plugin_path("tindrel.auf").c_str());
    return module;
}

// A copy of a plug-in binary loaded from dir under file_name, so that its
// module path names whatever filter a test needs.
HMODULE load_module_as(const std::string &dir, const std::string &file_name) {
    std::string path = dir + file_name;
    if (!write_file(path, read_file(plugin_path("tindrel.auf")))) return nullptr;
    return LoadLibraryA(path.c_str());
}

// Runs the command as the host does when the user picks the menu entry:
// the part library's, or that of a loaded plug-in binary's record.
BOOL run_export(FakeHost &host, const FILTER_DLL *record = nullptr) {
    FILTER_WNDPROC command = export_filter_settings;
    if (record) {
        host.take_registration(record);
        command = record->func_WndProc;
    }
    settle_clipboard();
    return command(nullptr, WM_FILTER_EXPORT, 0, 0, host.editp(), &host.fp);
}

std::string clipboard_text(void) {
    std::string held = "(no CF_TEXT on the clipboard)";
    read_clipboard_text(&held);
    return held;
}

void expect_copy_failed_box(const BoxRecorder &recorder) {
    ASSERT_EQ(recorder.boxes.size(), 1u);
    const RecordedBox &box = recorder.boxes[0];
    EXPECT_EQ(box.owner, test_window());
    EXPECT_EQ(box.caption, "Omblet");
    EXPECT_EQ(box.text, copy_failed_text);
    EXPECT_EQ(box.style, (UINT)(MB_OK | MB_ICONERROR));
}

// The command as the part library has it, or as a plug-in binary loaded
// the way the host loads it exports it.
struct CommandCase {
    const char *name;
    bool from_plugin;
};

void PrintTo(const CommandCase &c, std::ostream *os) { *os << c.name; }

class WholeCommand : public testing::TestWithParam<CommandCase> {
protected:
    void SetUp() override {
        if (!GetParam().from_plugin) return;
        record_ = plugin_record("omblet.auf");
        ASSERT_NE(record_, nullptr);
    }
    const FILTER_DLL *record_ = nullptr;  // null: the part library's command
};

// Six filters: excluded by name, written, skipped by flag, written with a
// check-box state of 2, switched off, and omblet's own entry.
TEST_P(WholeCommand, SixFilters) {
    std::string dir = scratch_dir();
    HMODULE grainmask = load_module_as(dir, "grainmask.auf");
    HMODULE monomix = load_module_as(dir, "monomix.auf");
    ASSERT_NE(grainmask, nullptr);
    ASSERT_NE(monomix, nullptr);
    std::deque<FakeFilter> filters = {
        make_filter(frame_rate, {30}, {}),
        make_filter("Grain Mask", {16, -4, 250}, {1, 0}, grainmask),
        make_filter("Level Meter", {1, 2}, {}, nullptr, FILTER_FLAG_DISP_FILTER),
        make_filter("Mono Mix", {}, {2}, monomix),
        make_filter("Soft Focus", {3}, {1}, nullptr, 0, false),
        make_filter(omblet_menu_name, {}, {}, nullptr, EXPORT_PLUGIN_FLAGS),  // skipped before any lookup
    };
    FakeHost host;
    host.fp.hwnd = test_window();
    for (FakeFilter &f : filters) host.filters.push_back(&f);
    ASSERT_TRUE(put_clipboard_text(sentinel));
    BoxRecorder recorder;

    EXPECT_EQ(run_export(host, record_), 0);

    EXPECT_EQ(clipboard_text(),
              "AU_grainmask(16,-4,250,true,false) #Grain Mask\n"
              "AU_monomix(true) #Mono Mix\n");
    EXPECT_EQ(GetClipboardOwner(), test_window()) << "owned by the plug-in's FILTER.hwnd";
    EXPECT_TRUE(recorder.boxes.empty());
    // Filters in ascending order; a filter excluded by name is never asked
    // whether it is on.
    const std::vector<std::string> calls = {
        "is_editing",         "get_sys_info",       "get_filterp 0",      "get_filterp 1",
        "is_filter_active 1", "get_filterp 2",      "is_filter_active 2", "get_filterp 3",
        "is_filter_active 3", "get_filterp 4",      "is_filter_active 4", "get_filterp 5",
        "is_filter_active 5",
    };
    EXPECT_EQ(host.calls, calls);
    FreeLibrary(grainmask);
    FreeLibrary(monomix);
}

// A busy clipboard must not pass silently: the old contents would be
// pasted as the settings.
TEST_P(WholeCommand, BusyClipboardShowsTheFailure) {
    FakeFilter f = make_filter("A", {1}, {}, tindrel_module());
    FakeHost host;
    host.fp.hwnd = test_window();
    host.filters = {&f};
    ASSERT_TRUE(put_clipboard_text(sentinel));
    BoxRecorder recorder;
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.holding());
        EXPECT_EQ(run_export(host, record_), 0);
    }
    expect_copy_failed_box(recorder);
    EXPECT_EQ(clipboard_text(), sentinel);
    EXPECT_EQ(GetClipboardOwner(), other_test_window()) << "the clipboard changed hands";
}

const CommandCase command_cases[] = {{"part", false}, {"plugin", true}};

INSTANTIATE_TEST_SUITE_P(Both, WholeCommand, testing::ValuesIn(command_cases),
                         [](const testing::TestParamInfo<CommandCase> &info) { return info.param.name; });

// One filter of the module tindrel.auf, and the text it leaves on the
// clipboard ("" when it is skipped: the clipboard is emptied all the same).
struct LineCase {
    const char *name;
    std::string filter_name;
    std::vector<int> track, check;
    int track_n, check_n;  // nonzero: what the host gives, whatever the arrays
    int flag;
    std::string text;
};

const int outside_mask = FILTER_FLAG_ALWAYS_ACTIVE | FILTER_FLAG_PRIORITY_LOWEST |
                         FILTER_FLAG_EX_INFORMATION | 0x1 | 0x2 | 0x80000000;

const LineCase line_cases[] = {
    {"tracks_only", "A", {1, 2}, {}, 0, 0, 0, "AU_tindrel(1,2) #A\n"},
    {"checks_only", "Mono Mix", {}, {2}, 0, 0, 0, "AU_tindrel(true) #Mono Mix\n"},
    {"check_states", "C", {}, {0, 1, 2, -1, INT_MIN}, 0, 0, 0, "AU_tindrel(false,true,true,true,true) #C\n"},
    {"track_values", "T", {0, -1, INT_MIN, INT_MAX}, {0}, 0, 0, 0,
     "AU_tindrel(0,-1,-2147483648,2147483647,false) #T\n"},
    {"negative_track_count", "N", {5}, {1}, -1, 0, 0, "AU_tindrel(true) #N\n"},
    {"negative_check_count", "N", {3}, {1}, 0, -2, 0, "AU_tindrel(3) #N\n"},
    {"both_counts_negative", "N", {3}, {1}, -1, -1, 0, ""},
    {"no_values", "N", {}, {}, 0, 0, 0, ""},
    {"frame_rate_name", frame_rate, {1}, {}, 0, 0, 0, ""},
    {"field_order_name", field_order, {1}, {}, 0, 0, 0, ""},
    {"frame_rate_name_and_more", frame_rate + "2", {1}, {}, 0, 0, 0, "AU_tindrel(1) #" + frame_rate + "2\n"},
    {"part_of_frame_rate_name", frame_rate.substr(0, 14), {1}, {}, 0, 0, 0,
     "AU_tindrel(1) #" + frame_rate.substr(0, 14) + "\n"},
    {"field_order_name_with_blank", field_order + " ", {}, {0}, 0, 0, 0,
     "AU_tindrel(false) #" + field_order + " \n"},
    {"flags_outside_the_mask", "F", {7}, {}, 0, 0, outside_mask, "AU_tindrel(7) #F\n"},
    {"export", "F", {7}, {}, 0, 0, FILTER_FLAG_EXPORT, ""},
    {"import", "F", {7}, {}, 0, 0, FILTER_FLAG_IMPORT, ""},
    {"interlace", "F", {7}, {}, 0, 0, FILTER_FLAG_INTERLACE_FILTER, ""},
    {"audio", "F", {7}, {}, 0, 0, FILTER_FLAG_AUDIO_FILTER, ""},
    {"no_config", "F", {7}, {}, 0, 0, FILTER_FLAG_NO_CONFIG, ""},
    {"disp", "F", {7}, {}, 0, 0, FILTER_FLAG_DISP_FILTER, ""},
    {"config_popup", "F", {7}, {}, 0, 0, FILTER_FLAG_CONFIG_POPUP, ""},
    {"empty_name", "", {1}, {}, 0, 0, 0, "AU_tindrel(1) #\n"},
    // "ソ\" and "%s": a trail byte 0x5C and a format code, written as they are.
    {"name_bytes_unchanged", "\x83\x5C\\ %s%d", {1}, {}, 0, 0, 0, "AU_tindrel(1) #\x83\x5C\\ %s%d\n"},
};

void PrintTo(const LineCase &c, std::ostream *os) { *os << c.name; }

class FilterLine : public testing::TestWithParam<LineCase> {};

TEST_P(FilterLine, ReachesTheClipboard) {
    const LineCase &c = GetParam();
    ASSERT_NE(tindrel_module(), nullptr);
    FakeFilter f = make_filter(c.filter_name, c.track, c.check, tindrel_module(), c.flag);
    f.filter.track_n = c.track_n;
    f.filter.check_n = c.check_n;
    FakeHost host;
    host.fp.hwnd = test_window();
    host.filters = {&f};
    ASSERT_TRUE(put_clipboard_text(sentinel));
    BoxRecorder recorder;
    EXPECT_EQ(run_export(host), 0);
    EXPECT_EQ(clipboard_text(), c.text);
    EXPECT_TRUE(recorder.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FilterLine, testing::ValuesIn(line_cases),
                         [](const testing::TestParamInfo<LineCase> &info) { return info.param.name; });

TEST(FilterSettings, SwitchedOffAndUnnamedFilters) {
    FakeFilter off = make_filter("Off", {1}, {}, tindrel_module(), 0, false);
    FakeFilter unnamed = make_filter("", {2}, {}, tindrel_module());
    unnamed.null_name = true;
    FakeHost host;
    host.fp.hwnd = test_window();
    host.filters = {&off, &unnamed};
    run_export(host);
    EXPECT_EQ(clipboard_text(), "AU_tindrel(2) #\n");
}

// Ways out before the walk: the clipboard is not touched and nothing is shown.
TEST(FilterSettings, ReturnsEarly) {
    struct EarlyCase {
        const char *name;
        bool editing;
        bool fail_sys_info;
        std::vector<std::string> calls;
    };
    const EarlyCase cases[] = {
        {"not_editing", false, false, {"is_editing"}},
        {"sys_info_fails", true, true, {"is_editing", "get_sys_info"}},
    };
    FakeFilter f = make_filter("A", {1}, {}, tindrel_module());
    for (const EarlyCase &c : cases) {
        FakeHost host;
        host.fp.hwnd = test_window();
        host.filters = {&f};
        host.editing = c.editing;
        host.fail_sys_info = c.fail_sys_info;
        ASSERT_TRUE(put_clipboard_text(sentinel));
        BoxRecorder recorder;
        EXPECT_EQ(export_filter_settings(nullptr, WM_FILTER_EXPORT, 0, 0, host.editp(), &host.fp), 0) << c.name;
        EXPECT_EQ(host.calls, c.calls) << c.name;
        EXPECT_EQ(clipboard_text(), sentinel) << c.name;
        EXPECT_TRUE(recorder.boxes.empty()) << c.name;
    }
}

// No filter qualifies, or there is none: the clipboard is emptied, so that
// settings left there earlier are not pasted as the current ones.
TEST(FilterSettings, NothingToWriteEmptiesTheClipboard) {
    FakeFilter off = make_filter("Off", {1}, {}, tindrel_module(), 0, false);
    for (bool any_filter : {false, true}) {
        FakeHost host;
        host.fp.hwnd = test_window();
        if (any_filter) host.filters = {&off, nullptr};
        ASSERT_TRUE(put_clipboard_text(sentinel));
        BoxRecorder recorder;
        EXPECT_EQ(run_export(host), 0);
        EXPECT_EQ(clipboard_text(), "");
        EXPECT_TRUE(recorder.boxes.empty());
    }
}

TEST(FilterSettings, NullFilterIsSkippedAndTheWalkGoesOn) {
    FakeFilter a = make_filter("A", {1}, {}, tindrel_module());
    FakeFilter b = make_filter("B", {}, {1}, tindrel_module());
    FakeHost host;
    host.fp.hwnd = test_window();
    host.filters = {nullptr, &a, nullptr, &b};
    run_export(host);
    EXPECT_EQ(clipboard_text(), "AU_tindrel(1) #A\nAU_tindrel(true) #B\n");
    EXPECT_EQ(host.count("get_filterp"), 4);
    EXPECT_EQ(host.count("is_filter_active"), 2);
}

// A null module handle is the host's own executable: here, the test program.
TEST(FilterSettings, NullModuleNamesTheExecutable) {
    char path[1024];
    ASSERT_GT(GetModuleFileNameA(nullptr, path, sizeof path), 0u);
    std::string base = module_base_name(path);
    EXPECT_EQ(base, "export_filter_settings_test");
    FakeFilter f = make_filter("Host", {1}, {}, nullptr);
    FakeHost host;
    host.fp.hwnd = test_window();
    host.filters = {&f};
    run_export(host);
    EXPECT_EQ(clipboard_text(), "AU_" + base + "(1) #Host\n");
}

// A handle that is no module: the line is called "AU_" alone, never after
// the module of the filter before it, and keeps its values.
TEST(FilterSettings, FailedModuleLookupLeavesTheBaseNameEmpty) {
    std::unique_ptr<int> not_a_module(new int(0));
    FakeFilter a = make_filter("A", {1}, {}, tindrel_module());
    FakeFilter b = make_filter("B", {2}, {0}, (HMODULE)not_a_module.get());
    FakeHost host;
    host.fp.hwnd = test_window();
    host.filters = {&a, &b};
    run_export(host);
    EXPECT_EQ(clipboard_text(), "AU_tindrel(1) #A\nAU_(2,false) #B\n");
}

// The text outgrows the 4096-byte buffer: every line still arrives, whole
// and in order, however many filters and however long a name or a line.
TEST(FilterSettings, LongTextIsNeverCut) {
    // "AU_tindrel(1) #" + name + LF: texts just around the size of the
    // buffer and of its first doublings.
    for (size_t size : {4095u, 4096u, 4097u, 8191u, 8192u, 8193u, 70000u}) {
        FakeFilter f = make_filter(std::string(size - 16, 'n'), {1}, {}, tindrel_module());
        FakeHost host;
        host.fp.hwnd = test_window();
        host.filters = {&f};
        run_export(host);
        std::string held = clipboard_text();
        EXPECT_EQ(held.size(), size);
        EXPECT_EQ(held, "AU_tindrel(1) #" + f.name + "\n");
    }

    // Many filters, one with more values than a 1024-byte piece could hold
    // and a name of several thousand bytes in code page 932.
    std::deque<FakeFilter> filters;
    std::string expected;
    for (int id = 0; id < 500; ++id) {
        filters.push_back(make_filter("Filter " + std::to_string(id), {id, -id}, {id % 2}, tindrel_module()));
        expected += "AU_tindrel(" + std::to_string(id) + "," + std::to_string(-id) + "," +
                    (id % 2 ? "true" : "false") + ") #Filter " + std::to_string(id) + "\n";
        if (id == 250) {
            std::vector<int> many(3000);
            std::string values;
            for (int j = 0; j < 3000; ++j) {
                many[(size_t)j] = j * 7919 - 10000000;
                values += j ? ',' : '(';
                values += std::to_string(many[(size_t)j]);
            }
            std::string name;
            for (int j = 0; j < 2000; ++j) name += "\x83\x74";  // "フ"
            filters.push_back(make_filter(name, many, {1}, tindrel_module()));
            expected += "AU_tindrel" + values + ",true) #" + name + "\n";
        }
    }
    FakeHost host;
    host.fp.hwnd = test_window();
    for (FakeFilter &f : filters) host.filters.push_back(&f);
    BoxRecorder recorder;
    run_export(host);
    EXPECT_EQ(clipboard_text(), expected);
    EXPECT_TRUE(recorder.boxes.empty());
}

// The lane's module lookup: a loaded module gives the path it was loaded
// from, the null handle the executable, and a path too long for the
// buffer comes back cut to its size, with no terminator to rely on.
TEST(ModuleFileName, GivesTheLoadedPath) {
    char path[1024] = "";
    DWORD n = GetModuleFileNameA(tindrel_module(), path, sizeof path);
    EXPECT_EQ(std::string(path), plugin_path("tindrel.auf"));
    EXPECT_EQ(n, plugin_path("tindrel.auf").size());

    char exe[1024] = "";
    n = GetModuleFileNameA(nullptr, exe, sizeof exe);
    EXPECT_GT(n, 0u);
    EXPECT_EQ(std::string(exe).substr(0, 3), "Z:\\");

    char small[8];
    n = GetModuleFileNameA(tindrel_module(), small, sizeof small);
    EXPECT_EQ(n, (DWORD)sizeof small);
    EXPECT_EQ(std::string(small, sizeof small), plugin_path("tindrel.auf").substr(0, sizeof small));

    std::unique_ptr<int> not_a_module(new int(0));
    EXPECT_EQ(GetModuleFileNameA((HMODULE)not_a_module.get(), path, sizeof path), 0u);
}

}  // namespace
