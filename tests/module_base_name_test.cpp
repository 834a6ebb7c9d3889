// module_base_name: which bytes separate (never the second byte of a
// double-byte character), which extensions go, and the bound of the scan,
// on a buffer of exactly 1024 bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "omblet/module_base_name.h"

namespace {

struct BaseNameCase {
    const char *name;
    std::string path;
    std::string base;
};

const BaseNameCase base_name_cases[] = {
    {"extension_cut", "C:\\dir\\abc.auf", "abc"},
    {"four_byte_extension_cut", "C:\\x\\filter.abcd", "filter"},
    {"five_byte_extension_kept", "C:\\x\\filter.abcde", "filter.abcde"},
    {"only_last_dot_counts", "C:\\dir\\a.b.c", "a.b"},
    {"dot_in_directory_cuts_nothing", "C:\\a.b\\name", "name"},
    {"leading_dot_is_no_extension", "C:\\dir\\.auf", ".auf"},
    {"nothing_after_the_dot", "C:\\dir\\abc.", "abc."},
    {"no_backslash_long_extension", "name.longext", "name.longext"},
    {"no_backslash", "f.auf", "f"},
    {"trailing_backslash", "C:\\x\\", ""},
    {"empty", "", ""},
    {"lone_dot", ".", "."},
    {"one_byte_extension", "C:\\x\\a.b", "a"},
    {"forward_slash_does_not_separate", "C:/dir/abc.auf", "C:/dir/abc"},
    // "表", "ソ" and "予" end in the byte 0x5C, which is no backslash there.
    {"hyou_ji", "C:\\dir\\\x95\x5C\x8E\xA6.auf", "\x95\x5C\x8E\xA6"},            // 表示
    {"so", "C:\\dir\\\x83\x5C.auf", "\x83\x5C"},                                      // ソ
    {"yo_bi", "C:\\dir\\\x97\x5C\x94\xF5.auf", "\x97\x5C\x94\xF5"},               // 予備
    {"so_in_folder_name", "C:\\\x83\x5C\\ft.auf", "ft"},
    {"so_then_more", "C:\\dir\\\x83\x5C" "ft.auf", "\x83\x5C" "ft"},
    {"lead_byte_before_the_nul_dropped", "C:\\dir\\ab\x83", "ab"},
    {"cp932_name_kept", "C:\\dir\\\x83\x74\x83\x42\x83\x8B\x83\x5E.auf",
     "\x83\x74\x83\x42\x83\x8B\x83\x5E"},
    {"z_drive", "Z:\\work\\plugins\\omblet.auf", "omblet"},
};

void PrintTo(const BaseNameCase &c, std::ostream *os) { *os << c.name; }

class BaseName : public testing::TestWithParam<BaseNameCase> {};

// Heap buffers of exactly 1024 bytes, so that a byte written or read past
// them is caught natively.
TEST_P(BaseName, CutsInPlace) {
    const BaseNameCase &c = GetParam();
    std::vector<char> buffer(1024, '#');
    std::copy(c.path.begin(), c.path.end(), buffer.begin());
    buffer[c.path.size()] = '\0';
    std::vector<char> expected = buffer;
    char *base = module_base_name(buffer.data());
    ASSERT_GE(base, buffer.data());
    ASSERT_LE(base, buffer.data() + c.path.size());
    EXPECT_EQ(std::string(base), c.base);
    // The one NUL at the end of the base name is all that changed.
    expected[(size_t)(base - buffer.data()) + c.base.size()] = '\0';
    EXPECT_EQ(buffer, expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, BaseName, testing::ValuesIn(base_name_cases),
                         [](const testing::TestParamInfo<BaseNameCase> &info) { return info.param.name; });

// A path whose first 1023 bytes hold no NUL: the byte at 1023 is never
// looked at and the NUL goes there, or where an extension seen within the
// first 1023 bytes begins.
TEST(BaseName, LongPathIsItsFirst1023Bytes) {
    const std::string dir = "C:\\d\\";
    const size_t room = 1023 - dir.size();  // bytes of the name within the scan
    struct LongCase {
        const char *name;
        std::string head;  // bytes 0..1022
        std::string base;
    };
    const LongCase cases[] = {
        {"no_extension", dir + std::string(room, 'a'), std::string(room, 'a')},
        {"extension_ends_at_1022", dir + std::string(room - 4, 'a') + ".auf", std::string(room - 4, 'a')},
        {"five_bytes_after_dot_kept", dir + std::string(room - 6, 'a') + ".aufxy",
         std::string(room - 6, 'a') + ".aufxy"},
        {"backslash_at_1022", std::string(1022, 'a') + "\\", ""},
        {"no_backslash", std::string(1023, 'b'), std::string(1023, 'b')},
        // A double-byte character whose second byte would be byte 1023.
        {"lead_byte_at_1022_dropped", std::string(1022, 'b') + "\x83", std::string(1022, 'b')},
        {"so_at_1021", std::string(1021, 'b') + "\x83\x5C", std::string(1021, 'b') + "\x83\x5C"},
    };
    for (const LongCase &c : cases) {
        ASSERT_EQ(c.head.size(), 1023u) << c.name;
        for (char at_1023 : {'\\', '.', 'x'}) {
            std::vector<char> buffer(c.head.begin(), c.head.end());
            buffer.push_back(at_1023);  // exactly 1024 bytes, no NUL
            char *base = module_base_name(buffer.data());
            EXPECT_EQ(std::string(base), c.base) << c.name << " " << at_1023;
        }
    }
}

}  // namespace
