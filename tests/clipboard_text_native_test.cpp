// copy_text_to_clipboard's failure exits, which only the stand-in can
// provoke: the blocks are freed by the writer before the hand-over and
// never after it. A failure before the clipboard is opened leaves it as it was;
// a refused hand-over comes after it was emptied, and leaves it empty.
#include <gtest/gtest.h>
#include <standin.h>

#include <string>

#include "common/clipboard_text.h"
#include "desktop_watch/box_recorder.h"
#include "desktop_watch/clipboard.h"
#include "tests/support/test_windows.h"

namespace {

const char sentinel[] = "sentinel";

struct FailureCase {
    const char *name;
    void (*inject)(int);
    bool clipboard_kept;  // false: emptied, in the writer's name, before
                          // the refusal came
};

class ClipboardFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ClipboardFailure, ReturnsZeroAndFreesTheBlock) {
    const FailureCase &c = GetParam();
    ASSERT_TRUE(put_clipboard_text(sentinel));
    long blocks_before = standin_live_global_blocks();
    c.inject(1);
    EXPECT_EQ(copy_text_to_clipboard(test_window(), "new text\n"), 0);
    c.inject(0);
    EXPECT_EQ(standin_live_global_blocks(), blocks_before - (c.clipboard_kept ? 0 : 1));
    std::string held;
    EXPECT_EQ(read_clipboard_text(&held), c.clipboard_kept);
    if (c.clipboard_kept) {
        EXPECT_EQ(held, sentinel);
    }
    EXPECT_EQ(GetClipboardOwner(), c.clipboard_kept ? other_test_window() : test_window());
    // The clipboard was closed again: another window may open it.
    EXPECT_TRUE(OpenClipboard(other_test_window()));
    CloseClipboard();
}

const FailureCase failure_cases[] = {
    {"alloc_fails", standin_fail_global_alloc, true},
    // The locale's block, had before the clipboard is opened.
    {"locale_alloc_fails", [](int n) { standin_fail_global_alloc_after(n ? 1 : 0, n); }, true},
    {"lock_fails", standin_fail_global_lock, true},
    {"set_refused", standin_fail_set_clipboard_data, false},
};

void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(Exits, ClipboardFailure, testing::ValuesIn(failure_cases),
                         [](const testing::TestParamInfo<FailureCase> &info) { return info.param.name; });

TEST(ClipboardText, BlockIsExactlyTheTextAndItsNul) {
    for (const char *text : {"", "a", "Trim(0,-1)\n"}) {
        ASSERT_EQ(copy_text_to_clipboard(test_window(), text), 1);
        std::string held;
        size_t block_bytes = 0;
        ASSERT_TRUE(read_clipboard_text(&held, &block_bytes));
        EXPECT_EQ(block_bytes, strlen(text) + 1);
    }
}

TEST(ClipboardText, SuccessLeavesOneBlockAndThatIsTheClipboards) {
    ASSERT_EQ(copy_text_to_clipboard(test_window(), "one\n"), 1);
    long blocks = standin_live_global_blocks();
    ASSERT_EQ(copy_text_to_clipboard(test_window(), "two\n"), 1);
    EXPECT_EQ(standin_live_global_blocks(), blocks);  // the old one went
}

}  // namespace
