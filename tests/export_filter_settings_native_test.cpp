// Running out of memory, which only the native lane can provoke: the
// text's heap blocks through the wrapped malloc (the memory box), the
// clipboard's block through the stand-in (the copy box). Either way the
// clipboard keeps what it held and no block is left behind.
#include <gtest/gtest.h>
#include <standin.h>

#include <deque>
#include <filesystem>
#include <string>

#include "omblet/export_filter_settings.h"
#include "desktop_watch/box_recorder.h"
#include "desktop_watch/clipboard.h"
#include "tests/support/failing_malloc.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_files.h"
#include "tests/support/test_windows.h"

namespace {

const char sentinel[] = "sentinel";

const std::string copy_failed_text = "クリップボードへのコピーに失敗しました";

// A host with n filters of some 60 bytes of text each (the module is the
// test program).
struct ManyFilters {
    std::deque<FakeFilter> filters;
    FakeHost host;
    explicit ManyFilters(int n) {
        for (int id = 0; id < n; ++id) {
            FakeFilter f;
            f.name = "Filter " + std::to_string(id);
            f.track = {id, -id};
            f.check = {1};
            filters.push_back(f);
        }
        for (FakeFilter &f : filters) host.filters.push_back(&f);
        host.fp.hwnd = test_window();
    }
    void run() { export_filter_settings(nullptr, WM_FILTER_EXPORT, 0, 0, host.editp(), &host.fp); }
};

const std::string no_memory_text = "メモリ確保に失敗しました";

void expect_one_omblet_box(const BoxRecorder &recorder, const std::string &text) {
    ASSERT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(recorder.boxes[0].owner, test_window());
    EXPECT_EQ(recorder.boxes[0].caption, "Omblet");
    EXPECT_EQ(recorder.boxes[0].text, text);
    EXPECT_EQ(recorder.boxes[0].style, (UINT)(MB_OK | MB_ICONERROR));
}

struct MemoryCase {
    const char *name;
    int filters;
    size_t failing_from;  // the first heap block of this size fails
};

void PrintTo(const MemoryCase &c, std::ostream *os) { *os << c.name; }

class TextOutOfMemory : public testing::TestWithParam<MemoryCase> {};

TEST_P(TextOutOfMemory, NothingIsCopiedAndTheMemoryBoxIsShown) {
    const MemoryCase &c = GetParam();
    ManyFilters many(c.filters);
    ASSERT_TRUE(put_clipboard_text(sentinel));
    BoxRecorder recorder;
    long blocks = live_mallocs();
    fail_mallocs_from(c.failing_from);
    many.run();
    fail_mallocs_from(0);
    EXPECT_EQ(live_mallocs(), blocks) << "a block of the text was left behind";
    EXPECT_LT(many.host.count("get_filterp"), c.filters) << "the walk goes on after memory ran out";
    std::string held;
    ASSERT_TRUE(read_clipboard_text(&held));
    EXPECT_EQ(held, sentinel);
    expect_one_omblet_box(recorder, no_memory_text);
}

// The text starts in 4096 bytes and doubles: 8 KB is the first heap block,
// 16 KB the first that replaces one.
const MemoryCase memory_cases[] = {
    {"leaving_the_local_buffer", 1000, 8192},
    {"growing_the_heap_block", 1000, 16384},
    {"growing_it_again", 1000, 32768},
};

INSTANTIATE_TEST_SUITE_P(Growths, TextOutOfMemory, testing::ValuesIn(memory_cases),
                         [](const testing::TestParamInfo<MemoryCase> &info) { return info.param.name; });

TEST(TextMemory, GrownTextIsFreedAfterTheCopy) {
    ManyFilters many(1000);
    long blocks = live_mallocs();
    many.run();
    EXPECT_EQ(live_mallocs(), blocks);
    std::string held;
    ASSERT_TRUE(read_clipboard_text(&held));
    EXPECT_GT(held.size(), 32768u);
    EXPECT_EQ(held.substr(held.size() - 13), " #Filter 999\n");
}

TEST(TextMemory, TextThatFitsNeedsNoHeap) {
    ManyFilters few(10);
    BoxRecorder recorder;
    fail_mallocs_from(1);  // any block of the text would fail
    few.run();
    fail_mallocs_from(0);
    EXPECT_TRUE(recorder.boxes.empty());
    std::string held;
    ASSERT_TRUE(read_clipboard_text(&held));
    EXPECT_EQ(held.substr(held.size() - 11), " #Filter 9\n");
}

// The clipboard writer's own failures are failures of the copy as well.
TEST(ClipboardMemory, WriterFailureShowsTheBox) {
    for (void (*inject)(int) : {standin_fail_global_alloc, standin_fail_global_lock}) {
        ManyFilters one(1);
        ASSERT_TRUE(put_clipboard_text(sentinel));
        long blocks = standin_live_global_blocks();
        BoxRecorder recorder;
        inject(1);
        one.run();
        inject(0);
        EXPECT_EQ(standin_live_global_blocks(), blocks);
        expect_one_omblet_box(recorder, copy_failed_text);
        std::string held;
        ASSERT_TRUE(read_clipboard_text(&held));
        EXPECT_EQ(held, sentinel);
    }
}

// A module path longer than the 1024-byte buffer, which Linux allows: the
// lookup fills the buffer without a terminator, and the line is named after
// the part of the file name within the path's first 1023 bytes.
TEST(ModulePath, LongerThanTheBufferIsItsFirst1023Bytes) {
    std::string dir = TEST_SCRATCH_DIR "/long_module_path";
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    while (dir.size() < 900) dir += "/" + std::string(std::min<size_t>(200, 900 - dir.size()), 'd');
    ASSERT_TRUE(std::filesystem::create_directories(dir));
    std::string module_path = dos_path(dir + "/" + std::string(200, 'm') + ".auf");
    ASSERT_TRUE(write_file(module_path, read_file(plugin_path("tindrel.auf"))));
    HMODULE module = LoadLibraryA(module_path.c_str());
    ASSERT_NE(module, nullptr);

    FakeFilter f;
    f.name = "Long";
    f.track = {1};
    f.filter.dll_hinst = module;
    FakeHost host;
    host.fp.hwnd = test_window();
    host.filters = {&f};
    export_filter_settings(nullptr, WM_FILTER_EXPORT, 0, 0, host.editp(), &host.fp);

    std::string seen = module_path.substr(0, 1023);
    std::string base = seen.substr(seen.rfind('\\') + 1);
    ASSERT_GT(base.size(), 0u);
    ASSERT_LT(base.size(), 200u);
    std::string held;
    ASSERT_TRUE(read_clipboard_text(&held));
    EXPECT_EQ(held, "AU_" + base + "(1) #Long\n");
    FreeLibrary(module);
}

}  // namespace
