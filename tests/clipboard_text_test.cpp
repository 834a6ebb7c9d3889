// copy_text_to_clipboard against the clipboard of the lane: the stand-in's
// natively, the real one under Wine.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "common/clipboard_text.h"
#include "desktop_watch/box_recorder.h"
#include "desktop_watch/clipboard.h"
#include "tests/support/test_windows.h"

namespace {

// Each test puts this text on the clipboard first, so a successful copy shows up as its
// replacement and a failed one as its survival.
const char sentinel[] = "sentinel: what the clipboard held before";

TEST(ClipboardText, TextArrivesByteForByte) {
    struct Case {
        const char *name;
        std::string text;
    };
    const Case cases[] = {
        {"lf_line_ends_stay_lf", "Trim(1,2)\n\\++Trim(4,5)\n"},
        {"cp932_unchanged", "\x83\x74\x83\x42\x83\x8B\x83\x5E\x90\xDD\x92\xE8 \x83\x5C\\\n"},
        {"lone_cr_and_high_bytes", "a\rb\x7F\xA0\xFE\n"},
        {"long_text", std::string(100000, 'x') + "\n"},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(put_clipboard_text(sentinel));
        // Reading the clipboard only after the caller's string is deleted shows that the bytes
        // checked below come from the clipboard's block, not from memory the caller still owned.
        std::string *caller_text = new std::string(c.text);
        EXPECT_EQ(copy_text_to_clipboard(test_window(), caller_text->c_str()), 1) << c.name;
        delete caller_text;  // the clipboard holds its own copy
        std::string held;
        size_t block_bytes = 0;
        ASSERT_TRUE(read_clipboard_text(&held, &block_bytes)) << c.name;
        EXPECT_EQ(held, c.text) << c.name;
        // Only a lower bound on the block's size: the block may be larger than the text plus its
        // NUL.
        EXPECT_GE(block_bytes, c.text.size() + 1) << c.name;
        // The copy took ownership away from the window that put the sentinel there.
        EXPECT_EQ(GetClipboardOwner(), test_window()) << c.name;
    }
}

// The text's locale goes with it: the system's default, whose code page
// the text is in, so that a Unicode program pasting it reads it right
// whatever keyboard layout was active.
TEST(ClipboardText, LocaleIsTheSystemDefault) {
    ASSERT_TRUE(put_clipboard_text(sentinel));
    // "フィルタ設定", code page 932.
    ASSERT_EQ(copy_text_to_clipboard(test_window(), "\x83\x74\x83\x42\x83\x8B\x83\x5E\x90\xDD\x92\xE8\n"), 1);
    std::string locale;
    ASSERT_TRUE(read_clipboard_block(CF_LOCALE, &locale));
    ASSERT_GE(locale.size(), sizeof(LCID));
    LCID held;
    // memcpy rather than a cast, since the block's bytes carry no LCID alignment.
    memcpy(&held, locale.data(), sizeof held);
    EXPECT_EQ(held, GetSystemDefaultLCID());
    if (!clipboard_converts_text()) return;  // the stand-in makes no Unicode text
    std::string unicode;
    ASSERT_TRUE(read_clipboard_block(CF_UNICODETEXT, &unicode));
    const std::u16string expected = u"\u30D5\u30A3\u30EB\u30BF\u8A2D\u5B9A\n";  // フィルタ設定
    // Bytes for the UTF-16 text and its terminator: 7 units plus 1, times 2, is 16 bytes.
    ASSERT_GE(unicode.size(), (expected.size() + 1) * 2);
    EXPECT_EQ(memcmp(unicode.data(), expected.c_str(), (expected.size() + 1) * 2), 0);
}

TEST(ClipboardText, EmptyTextEmptiesTheClipboard) {
    ASSERT_TRUE(put_clipboard_text(sentinel));
    // Empty text still counts as a success and replaces the sentinel rather than leaving it.
    EXPECT_EQ(copy_text_to_clipboard(test_window(), ""), 1);
    // Starts non-empty so that a read which leaves the string untouched cannot pass as an empty
    // clipboard.
    std::string held = "unread";
    size_t block_bytes = 0;
    ASSERT_TRUE(read_clipboard_text(&held, &block_bytes));
    EXPECT_EQ(held, "");
    EXPECT_GE(block_bytes, 1u);
}

TEST(ClipboardText, SecondCallReplacesTheFirst) {
    settle_clipboard();
    EXPECT_EQ(copy_text_to_clipboard(test_window(), "first\n"), 1);
    settle_clipboard();
    EXPECT_EQ(copy_text_to_clipboard(test_window(), "second\n"), 1);
    std::string held;
    ASSERT_TRUE(read_clipboard_text(&held));
    EXPECT_EQ(held, "second\n");
}

TEST(ClipboardText, BusyClipboardFailsAtOnceAndKeepsItsContents) {
    ASSERT_TRUE(put_clipboard_text(sentinel));
    {
        // The holder keeps the clipboard open for its scope, so the copy cannot open it and must
        // return 0.
        ClipboardHolder holder;
        ASSERT_TRUE(holder.holding());
        EXPECT_EQ(copy_text_to_clipboard(test_window(), "new text\n"), 0);
    }
    std::string held;
    ASSERT_TRUE(read_clipboard_text(&held));
    // Once the holder has closed, the clipboard still holds the sentinel.
    EXPECT_EQ(held, sentinel);
    EXPECT_EQ(GetClipboardOwner(), other_test_window()) << "still the sentinel's owner";
}

}  // namespace
