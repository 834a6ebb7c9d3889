// The full-path record: resolution through the Windows path services (the
// real ones under Wine, the stand-in's natively), in place and from a
// separate input, and the appends that compose names from its pieces.
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "tests/support/file_system.h"
#include "tests/support/test_files.h"
#include "varsk/full_path.h"

namespace {

// The record's pieces rebuilt with the appends, and its fields.
std::string rebuilt(const FULL_PATH &record) {
    char text[PATH_TEXT_SIZE] = "";
    append_directory(text, &record);
    append_base_name(text, &record);
    append_extension(text, &record);
    return text;
}

// Resolves input both ways and checks that they agree and keep the
// record's invariant.
FULL_PATH resolve(const std::string &input) {
    FULL_PATH separate;
    memset(&separate, 0x5A, sizeof separate);  // no field may keep this
    get_full_path(input.c_str(), &separate);
    FULL_PATH in_place;
    memset(&in_place, 0x5A, sizeof in_place);
    snprintf(in_place.path, sizeof in_place.path, "%s", input.c_str());
    get_full_path(in_place.path, &in_place);
    EXPECT_STREQ(in_place.path, separate.path) << input;
    EXPECT_EQ(in_place.length, separate.length) << input;
    EXPECT_EQ(in_place.name_pos, separate.name_pos) << input;
    EXPECT_EQ(in_place.ext_pos, separate.ext_pos) << input;
    EXPECT_EQ(separate.length, (int)strlen(separate.path));
    EXPECT_LE(0, separate.name_pos);
    EXPECT_LE(separate.name_pos, separate.ext_pos);
    EXPECT_LE(separate.ext_pos, separate.length);
    EXPECT_EQ(rebuilt(separate), separate.path) << "directory + base name + extension";
    return separate;
}

struct PathCase {
    const char *name;
    std::string input;
    std::string path;       // expected full path; "" when Windows resolves
                            // nothing
    int name_pos, ext_pos;  // in path; when nothing is resolved, in the
                            // input as it stays in place
};

// Windows' MAX_PATH: a full path of 260 characters or more, or an input of
// more than 260, resolves to nothing, however large the record. A
// double-byte character counts once.
std::string so_times(int n) {  // ソ (0x83 0x5C) n times
    std::string text;
    for (int i = 0; i < n; ++i) text += "\x83\x5C";
    return text;
}
std::string up_and_down_times(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "abcd\\..\\";
    return text;
}

const PathCase path_cases[] = {
    {"clip_avi", "C:\\video\\clip.avi", "C:\\video\\clip.avi", 9, 13},
    {"no_extension", "C:\\video\\clip", "C:\\video\\clip", 9, 13},
    {"last_dot_begins_extension", "C:\\video\\a.b.avi", "C:\\video\\a.b.avi", 9, 12},
    {"slashes_become_backslashes", "C:/video/clip.avi", "C:\\video\\clip.avi", 9, 13},
    {"dots_folded", "C:\\video\\.\\x\\..\\clip.avi", "C:\\video\\clip.avi", 9, 13},
    {"dot_dot_stops_at_root", "C:\\a\\..\\..\\..\\b", "C:\\b", 3, 4},
    {"doubled_separator", "C:\\a\\\\b.txt", "C:\\a\\b.txt", 5, 6},
    {"final_dot_dot", "C:\\a\\b\\..", "C:\\a", 3, 4},
    {"directory_has_no_file_name", "C:\\video\\", "C:\\video\\", 9, 9},
    {"drive_root", "C:\\", "C:\\", 3, 3},
    {"other_drive_relative_is_at_its_root", "C:rel.avi", "C:\\rel.avi", 3, 6},
    // ソ is 0x83 0x5C: its second byte is no separator.
    {"so_in_directory", "C:\\\x83\x5C\\clip.avi", "C:\\\x83\x5C\\clip.avi", 6, 10},
    {"so_ends_file_name", "C:\\dir\\\x83\x5C", "C:\\dir\\\x83\x5C", 7, 9},
    {"so_directory_only", "C:\\dir\\\x83\x5C\\", "C:\\dir\\\x83\x5C\\", 10, 10},
    {"so_after_dot", "C:\\dir\\a.\x83\x5C", "C:\\dir\\a.\x83\x5C", 7, 8},
    {"so_before_dot_dot", "C:\\\x83\x5C\\x\\..\\\x95\x5C.avi", "C:\\\x83\x5C\\\x95\x5C.avi", 6, 8},
    {"dot_in_directory_only", "C:\\my dir.x\\file", "C:\\my dir.x\\file", 12, 16},
    {"blank_after_dot_is_no_extension", "C:\\dir\\file.my ext", "C:\\dir\\file.my ext", 7, 18},
    {"leading_dot_is_extension", "C:\\dir\\.avs", "C:\\dir\\.avs", 7, 7},
    {"trailing_dots_and_blanks_dropped", "C:\\dir\\name. . ", "C:\\dir\\name", 7, 11},
    {"directory_loses_trailing_dot", "C:\\dir.\\name", "C:\\dir\\name", 7, 11},
    {"unc_share_is_root", "\\\\server\\share\\x\\..\\..\\y.avs", "\\\\server\\share\\y.avs", 15, 16},
    {"full_path_of_259_bytes", "C:\\" + std::string(252, 'd') + ".avi", "C:\\" + std::string(252, 'd') + ".avi",
     3, 255},
    {"full_path_of_260_bytes", "C:\\" + std::string(253, 'd') + ".avi", "", 0, 256},
    {"full_path_of_299_bytes", "C:\\" + std::string(150, 'd') + "\\" + std::string(141, 'n') + ".avi", "", 0, 295},
    {"input_over_260_bytes_folding_short", "C:\\" + up_and_down_times(32) + "x.avi", "", 0, 260},
    {"double_byte_path_of_259_characters", "C:\\" + so_times(250) + "\\a.avi",
     "C:\\" + so_times(250) + "\\a.avi", 504, 505},
    {"double_byte_path_of_260_characters", "C:\\" + so_times(251) + "\\a.avi", "", 0, 507},
};

void PrintTo(const PathCase &c, std::ostream *os) { *os << c.name; }

class FullPathCase : public testing::TestWithParam<PathCase> {};

TEST_P(FullPathCase, ResolvesAndCuts) {
    const PathCase &c = GetParam();
    if (!c.path.empty()) {
        FULL_PATH record = resolve(c.input);
        EXPECT_EQ(std::string(record.path), c.path);
        EXPECT_EQ(record.length, (int)c.path.size());
        EXPECT_EQ(record.name_pos, c.name_pos);
        EXPECT_EQ(record.ext_pos, c.ext_pos);
        return;
    }
    // Nothing resolved: from a separate input the empty record; in place
    // the input stays, taken whole as a file name.
    FULL_PATH separate;
    memset(&separate, 0x5A, sizeof separate);
    get_full_path(c.input.c_str(), &separate);
    EXPECT_STREQ(separate.path, "");
    EXPECT_EQ(separate.length, 0);
    EXPECT_EQ(separate.name_pos, 0);
    EXPECT_EQ(separate.ext_pos, 0);
    FULL_PATH in_place;
    memset(&in_place, 0x5A, sizeof in_place);
    snprintf(in_place.path, sizeof in_place.path, "%s", c.input.c_str());
    get_full_path(in_place.path, &in_place);
    EXPECT_EQ(std::string(in_place.path), c.input);
    EXPECT_EQ(in_place.length, (int)c.input.size());
    EXPECT_EQ(in_place.name_pos, 0);
    EXPECT_EQ(in_place.ext_pos, c.ext_pos);
    EXPECT_EQ(rebuilt(in_place), c.input);
}

INSTANTIATE_TEST_SUITE_P(Paths, FullPathCase, testing::ValuesIn(path_cases),
                         [](const testing::TestParamInfo<PathCase> &info) { return info.param.name; });

TEST(FullPath, EmptyInputGivesTheEmptyRecord) {
    FULL_PATH record = resolve("");
    EXPECT_STREQ(record.path, "");
    EXPECT_EQ(record.length, 0);
    EXPECT_EQ(record.name_pos, 0);
    EXPECT_EQ(record.ext_pos, 0);
    char text[PATH_TEXT_SIZE] = "D:\\x\\";
    append_directory(text, &record);
    append_base_name(text, &record);
    append_extension(text, &record);
    EXPECT_STREQ(text, "D:\\x\\");
}

TEST(FullPath, InputOver1023BytesFromSeparateInputGivesTheEmptyRecord) {
    std::string input = "C:\\" + std::string(1100, 'a') + ".avi";
    FULL_PATH record;
    get_full_path("C:\\video\\clip.avi", &record);  // a previous value must not survive
    get_full_path(input.c_str(), &record);
    EXPECT_STREQ(record.path, "");
    EXPECT_EQ(record.length, 0);
    EXPECT_EQ(record.name_pos, 0);
    EXPECT_EQ(record.ext_pos, 0);
}

// Relative paths against a current directory of the test's own, whose
// name holds ソ (0x83 0x5C) and which really exists.
class RelativePath : public testing::Test {
protected:
    void SetUp() override {
        saved = current_directory();
        ASSERT_FALSE(saved.empty());
        parent = scratch_dir();  // ends with a backslash
        dir = parent + "\x83\x5C" "dir";
        ASSERT_TRUE(make_directory(dir)) << dir;
        ASSERT_TRUE(set_current_directory(dir)) << dir;
    }
    void TearDown() override { EXPECT_TRUE(set_current_directory(saved)); }
    std::string saved, parent, dir;
};

TEST_F(RelativePath, ResolvesAgainstTheCurrentDirectory) {
    EXPECT_EQ(current_directory(), dir);
    FULL_PATH record = resolve("take.avi");
    EXPECT_EQ(std::string(record.path), dir + "\\take.avi");
    EXPECT_EQ(record.name_pos, (int)dir.size() + 1);
    EXPECT_EQ(record.ext_pos, (int)dir.size() + 5);

    record = resolve("..\\x\\..\\take.avi");
    EXPECT_EQ(std::string(record.path), parent + "take.avi");
    EXPECT_EQ(record.name_pos, (int)parent.size());

    record = resolve(".");
    EXPECT_EQ(std::string(record.path), dir);
    EXPECT_EQ(record.name_pos, (int)parent.size());  // the folder's own name

    record = resolve("Z:take.avi");  // the current drive: its current directory
    EXPECT_EQ(std::string(record.path), dir + "\\take.avi");

    record = resolve("\\top.avi");  // the current drive's root
    EXPECT_STREQ(record.path, "Z:\\top.avi");
    EXPECT_EQ(record.name_pos, 3);
}

TEST_F(RelativePath, UnresolvableInPlaceKeepsTheTextAsAFileName) {
    // Relative, so its full form is longer than the record holds.
    std::string input = std::string(1000, 'a') + ".txt";
    FULL_PATH record;
    snprintf(record.path, sizeof record.path, "%s", input.c_str());
    get_full_path(record.path, &record);
    EXPECT_EQ(std::string(record.path), input);
    EXPECT_EQ(record.length, 1004);
    EXPECT_EQ(record.name_pos, 0);
    EXPECT_EQ(record.ext_pos, 1000);
    EXPECT_EQ(rebuilt(record), input);
}

TEST(Append, ExtensionCarriesItsTerminatorAndLaterAppendsFollowIt) {
    FULL_PATH record;
    get_full_path("D:\\avs\\old.bat", &record);
    char text[PATH_TEXT_SIZE] = "x";
    append_extension(text, &record);
    append_string(text, "|");
    append_base_name(text, &record);
    append_string(text, "");
    EXPECT_STREQ(text, "x.bat|old");
}

TEST(Append, NothingForEmptyPieces) {
    FULL_PATH directory, bare;
    get_full_path("D:\\avs\\", &directory);
    get_full_path("D:\\avs\\name", &bare);
    char text[PATH_TEXT_SIZE] = "keep";
    append_base_name(text, &directory);
    append_extension(text, &directory);
    append_extension(text, &bare);
    EXPECT_STREQ(text, "keep");
}

// A composed name that does not fit is cut at a character boundary and
// never passes the 1024-byte text.
TEST(Append, CutsAtACharacterBoundaryInsideTheText) {
    FULL_PATH record;
    get_full_path("D:\\\x83\x5C\x83\x5C\x83\x5C.avs", &record);  // base name ソソソ
    for (int used = 1016; used <= 1023; ++used) {
        char buffer[PATH_TEXT_SIZE + 16];
        memset(buffer, '#', sizeof buffer);
        memset(buffer, 'x', (size_t)used);
        buffer[used] = '\0';
        append_base_name(buffer, &record);
        append_extension(buffer, &record);
        size_t length = strlen(buffer);
        ASSERT_LE(length, (size_t)PATH_TEXT_SIZE - 1) << used;
        EXPECT_GE(length, (size_t)PATH_TEXT_SIZE - 2) << "at most one byte left unused, at " << used;
        size_t at = 0;  // character by character: the text ends on a boundary
        while (at < length) at += (unsigned char)buffer[at] == 0x83 ? 2 : 1;
        EXPECT_EQ(at, length) << "half a character, at " << used;
        std::string added(buffer + used, length - (size_t)used);
        std::string base = "\x83\x5C\x83\x5C\x83\x5C";
        size_t base_part = std::min(added.size() - added.size() % 2, base.size());
        EXPECT_EQ(added.compare(0, base_part, base, 0, base_part), 0) << used;
        EXPECT_EQ(added.substr(base_part), std::string(".avs").substr(0, added.size() - base_part)) << used;
        for (size_t i = PATH_TEXT_SIZE; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], '#') << used;
    }
}

}  // namespace
