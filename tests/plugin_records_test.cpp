// Each plug-in binary, loaded as the host loads it, answers GetFilterTable
// with its registration record, read here through our host header, and
// ignores every message but the export. raw_host_abi_test reads the same
// record as bytes at the host's offsets (Windows lane).
#include <gtest/gtest.h>
#include <string.h>

#include "common/host.h"
#include "tests/support/fake_host.h"
#include "desktop_watch/box_recorder.h"
#include "tests/support/test_files.h"
#include "tests/support/test_windows.h"

struct RecordCase {
    const char *file;
    const char *name;  // code page 932 bytes
    const char *information;
};

static const RecordCase record_cases[] = {
    {"varsk.dll", "AviSynth", "Varsk ver.1.4 by Tesvi"},
    {"tindrel.auf", "Trim", "Tindrel ver.1.3 by Tesvi"},
    // "フィルタ設定"
    {"omblet.auf", "フィルタ設定", "Omblet ver.1.1 by Tesvi"},
};

void PrintTo(const RecordCase &c, std::ostream *os) { *os << c.file; }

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

    // Any message but WM_FILTER_EXPORT: nothing happens, 0 comes back.
    FakeHost host;
    host.take_registration(table);
    host.fp.hwnd = test_window();
    BoxRecorder recorder;
    for (UINT message : {0u, (UINT)WM_USER, (UINT)WM_FILTER_EXPORT - 1, (UINT)WM_FILTER_EXPORT + 1}) {
        host.editing = false;
        EXPECT_EQ(table->func_WndProc(nullptr, message, 0, 0, host.editp(), &host.fp), 0);
    }
    EXPECT_TRUE(recorder.boxes.empty());
    for (const std::string &call : host.calls) EXPECT_EQ(call, "is_editing");
    FreeLibrary(module);
}

INSTANTIATE_TEST_SUITE_P(AllPlugins, PluginRecord, testing::ValuesIn(record_cases),
                         [](const testing::TestParamInfo<RecordCase> &info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });
