// The ini file keeps every code page 932 text byte for byte, readable where
// it can be, and says which line it cannot read.
#include <gtest/gtest.h>

#include <string>

#include "hostsim/ini_store.h"

namespace {

struct IniText {
    const char *name;
    std::string cp932;
};

void PrintTo(const IniText &c, std::ostream *os) { *os << c.name; }

const IniText ini_texts[] = {
    {"path", "Z:\\video\\take2.avi"},
    {"japanese", "Z:\\\x83\x65\x83\x93\x83\x76\x83\x8C\x81\x5B\x83\x67\\a.txt"},  // テンプレート
    {"trail_byte_5C", "C:\\\x83\x5C\\x.avs"},                                     // ソ
    {"nec_duplicate_code", "\x87\x90"},  // ≒ has a second code, 0x81E0
    {"not_code_page_932", "\x81\x20\xFF\xA0"},
    {"percent_and_controls", "100%\t\r\n%41"},
    {"blanks_kept", "  a  "},
    {"empty", ""},
    {"key_characters", "a=b;[c]"},
};

class HostsimIniRoundTrip : public testing::TestWithParam<IniText> {};

// The text as a section name, a key and a value comes back the same.
TEST_P(HostsimIniRoundTrip, KeepsEveryByte) {
    const std::string &text = GetParam().cp932;
    IniStore store;
    store[text][text] = text;
    store["AviSynth"]["input_file"] = text;
    std::string file = format_ini(store);
    IniStore read;
    int line = 0;
    std::string error;
    ASSERT_TRUE(parse_ini(file, &read, &line, &error)) << line << ": " << error << "\n" << file;
    EXPECT_EQ(read, store) << file;
}

INSTANTIATE_TEST_SUITE_P(Texts, HostsimIniRoundTrip, testing::ValuesIn(ini_texts),
                         [](const testing::TestParamInfo<IniText> &info) {
                             return info.param.name;
                         });

// What can be read as UTF-8 is written so; the rest byte by byte.
TEST(HostsimIniFormat, ShowsJapaneseAsUtf8) {
    IniStore store;
    store["\x83\x74\x83\x42\x83\x8B\x83\x5E\x90\xDD\x92\xE8"]["k"] =
        "\x83\x5C";  // フィルタ設定, ソ
    store["AviSynth"]["bad"] = "\x81\x20";
    EXPECT_EQ(format_ini(store),
              "; hostsim ini: the strings plug-ins keep between runs.\n"
              "[AviSynth]\nbad=%81%20\n"
              "[フィルタ設定]\nk=ソ\n");
}

// Blanks and tabs around a hand-written key and value go, as Windows'
// profile functions drop them; blanks at an end written as %20 stay, which
// is how hostsim writes them.
TEST(HostsimIniFormat, BlanksAroundEqualsAreTrimmed) {
    IniStore store;
    int line = 0;
    std::string error;
    ASSERT_TRUE(parse_ini("[AviSynth]\n  input_file \t= C:\\a b.txt \t\noutput_file=%20x%20\n"
                          "empty =   \n",
                          &store, &line, &error))
        << error;
    IniStore expected;
    expected["AviSynth"] = {{"input_file", "C:\\a b.txt"}, {"output_file", " x "}, {"empty", ""}};
    EXPECT_EQ(store, expected);
}

struct IniError {
    const char *name;
    const char *text;
    int line;
    const char *error;
};

void PrintTo(const IniError &c, std::ostream *os) { *os << c.name; }

const IniError ini_errors[] = {
    {"key_before_section", "; note\nk=v\n", 2, "key=value before the first [section]"},
    {"open_section", "[a]\n[b\n", 2, "a section line must end with \"]\""},
    {"no_equals", "[a]\nk=v\r\njust text\n", 3, "expected [section], key=value or a ; comment"},
    {"bad_escape", "[a]\nk=%4\n", 2, "\"%\" must be followed by two hexadecimal digits"},
    {"not_utf8", "[a]\nk=\x83\x74\n", 2,
     "text that is not UTF-8, or that code page 932 cannot hold exactly"},
};

class HostsimIniUnreadable : public testing::TestWithParam<IniError> {};

TEST_P(HostsimIniUnreadable, NamesTheLine) {
    IniStore store;
    store["kept"]["k"] = "v";
    int line = 0;
    std::string error;
    EXPECT_FALSE(parse_ini(GetParam().text, &store, &line, &error));
    EXPECT_EQ(line, GetParam().line);
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(store["kept"]["k"], "v") << "a failed read leaves the store alone";
}

INSTANTIATE_TEST_SUITE_P(Texts, HostsimIniUnreadable, testing::ValuesIn(ini_errors),
                         [](const testing::TestParamInfo<IniError> &info) {
                             return info.param.name;
                         });

}  // namespace
