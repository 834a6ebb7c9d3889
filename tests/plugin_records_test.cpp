// Each plug-in binary, loaded as the host loads it, answers GetFilterTable
// with its registration record, read here through our host header, and
// ignores every message but the export. raw_host_abi_test reads the same
// record as bytes at the host's offsets (Windows lane).
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <tuple>
#include <vector>

#include "common/host.h"
#include "tests/support/fake_host.h"
#include "desktop_watch/box_recorder.h"
#include "desktop_watch/clipboard.h"
#include "tests/support/test_files.h"
#include "tests/support/test_windows.h"

namespace {

struct RecordCase {
    const char *file;
    const char *name;  // code page 932 bytes
    const char *information;
};

const RecordCase record_cases[] = {
    {"varsk.dll", "AviSynth", "Varsk ver.1.4 by Tesvi"},
    {"tindrel.auf", "Trim", "Tindrel ver.1.3 by Tesvi"},
    // "フィルタ設定"
    {"omblet.auf", "フィルタ設定", "Omblet ver.1.1 by Tesvi"},
};

void PrintTo(const RecordCase &c, std::ostream *os) { *os << c.file; }

std::string plugin_name(const char *file) {
    std::string name = file;
    return name.substr(0, name.find('.'));
}

class PluginRecord : public testing::TestWithParam<RecordCase> {};

TEST_P(PluginRecord, LoadsAndAnswersItsRecord) {
    const RecordCase &c = GetParam();
    HMODULE module = LoadLibraryA(plugin_path(c.file).c_str());
    ASSERT_NE(module, nullptr) << plugin_path(c.file);
    GET_FILTER_TABLE get_table = (GET_FILTER_TABLE)(void *)GetProcAddress(module, "GetFilterTable");
    ASSERT_NE(get_table, nullptr);
    FILTER_DLL *table = get_table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->flag, 0x20141004);
    EXPECT_STREQ(table->name, c.name);
    EXPECT_STREQ(table->information, c.information);
    ASSERT_NE(table->func_WndProc, nullptr);
    EXPECT_EQ(get_table(), table) << "the record is static";
    FreeLibrary(module);
}

INSTANTIATE_TEST_SUITE_P(AllPlugins, PluginRecord, testing::ValuesIn(record_cases),
                         [](const testing::TestParamInfo<RecordCase> &info) {
                             return plugin_name(info.param.file);
                         });

// The messages a plug-in must ignore: none, the first of the user range,
// the export's neighbours, and the export's number above 16 bits.
const UINT other_messages[] = {0u, (UINT)WM_USER, (UINT)WM_FILTER_EXPORT - 1,
                               (UINT)WM_FILTER_EXPORT + 1, (UINT)WM_FILTER_EXPORT + 0x10000};

struct PluginCase {
    const char *file;
    // The host calls a plug-in makes before it looks at the message: varsk
    // and omblet ask whether a clip is open first, tindrel asks nothing.
    std::vector<std::string> calls;
};

void PrintTo(const PluginCase &c, std::ostream *os) { *os << c.file; }

const PluginCase plugin_cases[] = {
    {"varsk.dll", {"is_editing"}},
    {"tindrel.auf", {}},
    {"omblet.auf", {"is_editing"}},
};

const char sentinel[] = "sentinel: the clipboard before the message";

// A host with a clip open and everything an export needs: frames and a
// selection (tindrel), a source file, a template and dialogs that answer
// (varsk), a filter (omblet). Any message that one of them took for the
// export would box, write a script or change the clipboard.
class PluginMessage : public testing::Test {
public:
    void arm(const char *file) {
        const FILTER_DLL *record = plugin_record(file);
        ASSERT_NE(record, nullptr) << file;
        host.take_registration(record);
        command = record->func_WndProc;
        host.fp.hwnd = test_window();
        std::string dir = scratch_dir();
        host.set_runs({{0, 100, 119}});
        host.select_first = 2;
        host.select_last = 6;
        host.sources = {dir + "take.avi"};
        host.load_answer = dir + "template.txt";
        host.save_answer = script = dir + "out.avs";
        ASSERT_TRUE(write_file(host.load_answer, "%T"));
        filter.name = "A";
        filter.track = {1};
        host.filters = {&filter};
        ASSERT_TRUE(put_clipboard_text(sentinel));
    }
    BOOL send(UINT message) {
        settle_clipboard();
        return command(nullptr, message, 0, 0, host.editp(), &host.fp);
    }
    std::string clipboard() {
        std::string held = "(no CF_TEXT on the clipboard)";
        read_clipboard_text(&held);
        return held;
    }

    FakeHost host;
    FakeFilter filter;
    FILTER_WNDPROC command = nullptr;
    std::string script;
};

class OtherMessage : public PluginMessage,
                     public testing::WithParamInterface<std::tuple<PluginCase, UINT>> {};

TEST_P(OtherMessage, DoesNothing) {
    const PluginCase &c = std::get<0>(GetParam());
    UINT message = std::get<1>(GetParam());
    arm(c.file);
    if (HasFatalFailure()) return;
    BoxRecorder recorder;
    EXPECT_EQ(send(message), 0);
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(host.calls, c.calls);
    EXPECT_EQ(clipboard(), sentinel);
    EXPECT_FALSE(file_exists(script));
}

INSTANTIATE_TEST_SUITE_P(
    AllPlugins, OtherMessage,
    testing::Combine(testing::ValuesIn(plugin_cases), testing::ValuesIn(other_messages)),
    [](const testing::TestParamInfo<std::tuple<PluginCase, UINT>> &info) {
        return plugin_name(std::get<0>(info.param).file) + "_" +
               std::to_string(std::get<1>(info.param));
    });

// The same host and the export message: each plug-in acts, so the host
// above is one that a wrong message would act on.
class ExportMessage : public PluginMessage, public testing::WithParamInterface<PluginCase> {};

TEST_P(ExportMessage, Acts) {
    arm(GetParam().file);
    if (HasFatalFailure()) return;
    BoxRecorder recorder;
    EXPECT_EQ(send(WM_FILTER_EXPORT), 0);
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_TRUE(clipboard() != sentinel || file_exists(script)) << "the export did nothing";
}

INSTANTIATE_TEST_SUITE_P(AllPlugins, ExportMessage, testing::ValuesIn(plugin_cases),
                         [](const testing::TestParamInfo<PluginCase> &info) {
                             return plugin_name(info.param.file);
                         });

}  // namespace
