// The native lane's stand-in behaves as Windows does where the plug-ins
// rely on it: wsprintfA, text-mode streams, global memory handles, DOS
// paths in code page 932.
#include <gtest/gtest.h>
#include <limits.h>
#include <standin.h>

#include <string>

#include "tests/support/test_files.h"

namespace {

TEST(StandinWsprintf, FormatsWhatThePluginsUse) {
    char out[1100];
    struct Case {
        std::string got, want;
    };
    auto f = [&](auto... args) {
        // The returned count is checked against strlen of the output, so a wrong return value
        // fails even when the text is right.
        int n = wsprintfA(out, args...);
        EXPECT_EQ(n, (int)strlen(out));
        return std::string(out);
    };
    // The cases cover INT_MIN and INT_MAX, unsigned and both hex cases, a literal %, width with
    // left alignment and zero padding, and a double-byte string passed through %s unchanged.
    const Case cases[] = {
        {f("Trim(%d,", 0), "Trim(0,"},
        {f("%d)++Trim(%d,", 16777215, 7), "16777215)++Trim(7,"},
        {f("%d)\n\\++Trim(%d,", -1, 12), "-1)\n\\++Trim(12,"},
        {f("%d|%d", INT_MIN, INT_MAX), "-2147483648|2147483647"},
        {f("%u %x %X", 4000000000u, 255u, 255u), "4000000000 ff FF"},
        {f("%c%s", '(', "true"), "(true"},
        {f("AU_%s", "\x83\x5C"), "AU_\x83\x5C"},
        {f("100%%"), "100%"},
        {f("[%5d][%-5d][%05d]", 42, 42, 42), "[   42][42   ][00042]"},
    };
    for (const Case &c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(StandinWsprintf, StopsAt1023BytesLikeWindows) {
    char out[1100];
    std::string long_name(2000, 'n');
    // The result stops at 1023 bytes, and 1023 is returned, even though out has room for 1100.
    EXPECT_EQ(wsprintfA(out, ") #%s\n", long_name.c_str()), 1023);
    EXPECT_EQ(strlen(out), 1023u);
}

TEST(StandinTextStream, ReadingFollowsWindowsTextMode) {
    struct Case {
        const char *name;
        std::string file, read;
    };
    // Only CR LF becomes LF: a lone CR is kept, and CR CR LF keeps its first CR. Ctrl-Z ends the
    // read, while NUL and 0xFF come back as bytes. The last two cases place the CR LF across a
    // 4096-byte buffer and a 65536-byte read block; for example, 4095 'x' put the CR at byte 4095.
    const Case cases[] = {
        {"crlf_becomes_lf", "a\r\nb\r\n", "a\nb\n"},
        {"lone_cr_kept", "a\rb\r", "a\rb\r"},
        {"cr_cr_lf", "a\r\r\nb", "a\r\nb"},
        {"ctrl_z_ends", "ab\x1A" "cd\r\n", "ab"},
        {"nul_and_ff_are_bytes", std::string("a\0b\xFF", 4), std::string("a\0b\xFF", 4)},
        {"empty", "", ""},
        {"crlf_across_buffer", std::string(4095, 'x') + "\r\n", std::string(4095, 'x') + "\n"},
        {"crlf_across_read_block", std::string(65535, 'x') + "\r\n" + std::string(70000, 'y'),
         std::string(65535, 'x') + "\n" + std::string(70000, 'y')},
    };
    std::string dir = scratch_dir();
    for (const Case &c : cases) {
        for (const char *mode : {"r", "rt"}) {  // "t" says text, as the default is
            std::string path = dir + c.name + ".txt";
            ASSERT_TRUE(write_file(path, c.file));
            FILE *f = fopen(path.c_str(), mode);
            ASSERT_NE(f, nullptr) << c.name;
            std::string read;
            int byte;
            // Each byte must come back in 0 to 255, so a byte of 0x80 or above is not
            // sign-extended into a negative value.
            while ((byte = fgetc(f)) != -1) {
                ASSERT_GE(byte, 0);
                ASSERT_LE(byte, 255);
                read += (char)byte;
            }
            EXPECT_FALSE(ferror(f)) << c.name;
            EXPECT_EQ(fclose(f), 0);
            EXPECT_EQ(read, c.read) << c.name << " " << mode;
        }
    }
}

TEST(StandinTextStream, WritingTurnsLfIntoCrLf) {
    for (const char *mode : {"w", "wt"}) {
        std::string path = scratch_dir() + mode + ".txt";
        FILE *f = fopen(path.c_str(), mode);
        ASSERT_NE(f, nullptr);
        fputs("a\nb\r\n", f);
        fprintf(f, "%d\n", 7);
        std::string big(10000, '\n');
        fwrite(big.data(), 1, big.size(), f);
        ASSERT_EQ(fclose(f), 0);
        // Every LF becomes CR LF, even one that follows a CR, so "b\r\n" is written as "b\r\r\n".
        // The 10000 LFs check the conversion across one large write.
        std::string expected = "a\r\nb\r\r\n7\r\n";
        for (int i = 0; i < 10000; ++i) expected += "\r\n";
        EXPECT_EQ(read_file(path), expected);
    }
}

TEST(StandinTextStream, WriteErrorsSurfaceAtCloseAndFoldersDoNotOpen) {
    // Opening the full device succeeds, and so do the writes. The error shows only at fclose,
    // which must return nonzero.
    FILE *full = fopen("Z:\\dev\\full", "w");
    ASSERT_NE(full, nullptr);
    fputs("no room\n", full);
    EXPECT_NE(fclose(full), 0);
    // A folder does not open as a file, and neither does a path on any drive but Z:.
    EXPECT_EQ(fopen(scratch_dir().c_str(), "r"), nullptr);
    EXPECT_EQ(fopen("C:\\not\\mapped.txt", "r"), nullptr);  // only Z: exists
}

// A handle is looked up among the live ones before anything is read
// through it: a freed handle, or an address that never was one, is refused
// as Windows refuses it, and AddressSanitizer sees no read through either.
TEST(StandinGlobalMemory, StaleAndForeignHandlesAreRefused) {
    HGLOBAL stale = GlobalAlloc(GMEM_MOVEABLE, 16);
    ASSERT_NE(stale, nullptr);
    ASSERT_EQ(GlobalFree(stale), nullptr);
    char *foreign = new char[1];  // smaller than the record behind a handle
    // The count is taken after the stale block is freed, so the refused calls in the loop must
    // leave it unchanged.
    long live = standin_live_global_blocks();
    for (HGLOBAL handle : {stale, (HGLOBAL)foreign}) {
        EXPECT_EQ(GlobalLock(handle), nullptr);
        EXPECT_FALSE(GlobalUnlock(handle));
        EXPECT_EQ(GlobalSize(handle), 0u);
        // GlobalFree hands back the handle it refuses.
        EXPECT_EQ(GlobalFree(handle), handle);
        ASSERT_TRUE(OpenClipboard(nullptr));
        // With the clipboard open, SetClipboardData refuses both handles and returns null.
        EXPECT_EQ(SetClipboardData(CF_TEXT, handle), nullptr);
        CloseClipboard();
    }
    EXPECT_EQ(standin_live_global_blocks(), live);
    delete[] foreign;
}

TEST(StandinPaths, DosAndLinuxNamesConvert) {
    char out[4096];
    struct Case {
        const char *dos;
        const char *unix_path;  // null: not convertible
    };
    // Drive Z:, in either case and with either slash, maps to the root, and a relative path stays
    // relative. Another drive or a UNC path gives -1.
    const Case to_unix[] = {
        {"Z:\\tmp\\a.txt", "/tmp/a.txt"},
        {"z:/tmp/b.txt", "/tmp/b.txt"},
        {"\\tmp\\c", "/tmp/c"},
        {"rel\\d.txt", "rel/d.txt"},
        {"Z:\\\x83\x5C\\e", "/\xE3\x82\xBD/e"},  // ソ: its 0x5C is no separator
        {"C:\\x", nullptr},
        {"\\\\server\\share", nullptr},
    };
    for (const Case &c : to_unix) {
        int n = standin_dos_to_unix_path(c.dos, out, sizeof out);
        if (!c.unix_path) {
            EXPECT_EQ(n, -1) << c.dos;
        } else {
            EXPECT_EQ(std::string(out), c.unix_path) << c.dos;
        }
    }
    // The reverse direction turns the UTF-8 bytes into code page 932 and puts Z: in front.
    ASSERT_GT(standin_unix_to_dos_path("/tmp/\xE3\x82\xBD/f", out, sizeof out), 0);
    EXPECT_STREQ(out, "Z:\\tmp\\\x83\x5C\\f");
    EXPECT_EQ(standin_unix_to_dos_path("/tmp/\xF0\x9F\x98\x80", out, sizeof out), -1)
        << "no code page 932 form";
    std::string too_long(5001, 'a');  // "/aaa...": built in place, as GCC 12 misreads
    too_long[0] = '/';                 // "/" + std::string(...) in an optimised build
    EXPECT_EQ(standin_unix_to_dos_path(too_long.c_str(), out, sizeof out), -1) << "never cut";
    // The result does not fit in 5 bytes, so -1 is returned rather than a cut path.
    EXPECT_EQ(standin_unix_to_dos_path("/tmp/x", out, 5), -1) << "does not fit";
}

}  // namespace
