// Template expansion through real text-mode streams: codes, line ends, the
// bytes that must pass untouched, and the Trim list at each "%T".
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "desktop_watch/box_recorder.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_files.h"
#include "varsk/build_trim_list.h"
#include "varsk/template_expansion.h"

namespace {

FULL_PATH record_of(const char *path) {
    FULL_PATH record;
    get_full_path(path, &record);
    return record;
}

// The script that template_bytes gives, read back byte for byte.
std::string expand(const std::string &template_bytes, const FULL_PATH &output,
                   const FULL_PATH &source, FakeHost &host) {
    // Every call empties and reuses the running test's own scratch directory, so several
    // expansions in one test do not see each other's files.
    std::string dir = scratch_dir();
    std::string template_file = dir + "template.txt", script_file = dir + "script.avs";
    EXPECT_TRUE(write_file(template_file, template_bytes));
    // Both streams are in text mode: the expected scripts end each line in CR LF, so the runtime's
    // line-end handling is part of what is compared.
    FILE *template_stream = fopen(template_file.c_str(), "r");
    FILE *script_stream = fopen(script_file.c_str(), "w");
    EXPECT_NE(template_stream, nullptr);
    EXPECT_NE(script_stream, nullptr);
    if (!template_stream || !script_stream) return "";
    // The selection points at the fake host's filter and edit handle, so each %T or %t query
    // reaches the host and is recorded.
    EDIT_SELECTION selection = {&host.fp, host.editp()};
    expand_template(template_stream, script_stream, &output, &source, build_trim_list, &selection);
    EXPECT_EQ(ferror(template_stream), 0);
    EXPECT_EQ(ferror(script_stream), 0);
    fclose(template_stream);
    // Closing flushes the written stream, so a late write error surfaces only in this result.
    EXPECT_EQ(fclose(script_stream), 0);
    return read_file(script_file);
}

// The worked example's clip: source frames 0..99, then 200..299, all
// selected.
void set_worked_example_clip(FakeHost &host) {
    // Two runs of file 0 make 200 frames: timeline 0..99 is source 0..99 and 100..199 is source
    // 200..299, hence Trim(0,99)++Trim(200,299) for the selection 0 to 199.
    host.set_runs({{0, 0, 99}, {0, 200, 299}});
    host.select_first = 0;
    host.select_last = 199;
}

class WorkedExample : public testing::TestWithParam<const char *> {};

TEST_P(WorkedExample, GivesTheScriptWithCrLfLines) {
    std::string line_end = GetParam();
    // %T ends its list with its own CR LF, so the line end after it gives an empty line; in the
    // last line %% gives %, %x gives x, and the % before the line end is dropped.
    std::string template_bytes = "V=%V U=%U v=%v u=%u" + line_end + "S=%S R=%R s=%s r=%r" + line_end +
                                 "%T" + line_end + "100%% %x %%%V%" + line_end;
    FakeHost host;
    set_worked_example_clip(host);
    BoxRecorder recorder;
    // Upper-case codes of the source give its full path and directory, lower-case its name with
    // and without extension; S, R, s and r do the same for the output record.
    EXPECT_EQ(expand(template_bytes, record_of("D:\\enc\\ep01.avs"), record_of("C:\\cap\\take2.avi"), host),
              "V=C:\\cap\\take2.avi U=C:\\cap\\ v=take2.avi u=take2\r\n"
              "S=D:\\enc\\ep01.avs R=D:\\enc\\ s=ep01.avs r=ep01\r\n"
              "Trim(0,99)++Trim(200,299)\r\n"
              "\r\n"
              "100% x %C:\\cap\\take2.avi\r\n");
    EXPECT_TRUE(recorder.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(LineEnds, WorkedExample, testing::Values("\n", "\r\n"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param[0] == '\r' ? "crlf" : "lf");
                         });

struct ExpansionCase {
    const char *name;
    std::string template_bytes;
    std::string script;  // expected, byte for byte
};

// Output record D:\enc\ep01.avs, source record C:\cap\take2.avi.
const ExpansionCase expansion_cases[] = {
    {"empty_template", "", ""},
    {"other_code_bytes_write_themselves", "%x%1%%%e", "x1%e"},
    {"percent_percent_then_letter", "%%V", "%V"},
    {"three_percents_then_code", "%%%V", "%C:\\cap\\take2.avi"},
    {"final_percent_dropped", "ab%", "ab"},
    {"percent_before_lf_keeps_line_end", "a%\nb", "a\r\nb"},
    {"percent_before_crlf_keeps_line_end", "a%\r\nb", "a\r\nb"},
    {"percent_before_lone_cr", "a%\rb", "a\rb"},
    {"nul_and_ff_copied", std::string("a\0b\xFF\xFE" "c", 6), std::string("a\0b\xFF\xFE" "c", 6)},
    {"ctrl_z_ends_the_template", "ab\x1A" "cd%V", "ab"},
    {"lone_cr_passes", "a\rb\r", "a\rb\r"},
    {"cr_before_crlf", "a\r\r\nb", "a\r\r\nb"},
    {"percent_before_double_byte_character", "%\x83\x5C%u", "\x83\x5Ctake2"},
    {"byte_order_mark_copied", "\xEF\xBB\xBF%r", "\xEF\xBB\xBF" "ep01"},
    {"code_right_after_code", "%u%u%U", "take2take2C:\\cap\\"},
};

// Lets GoogleTest print a failing case by its name rather than as the raw bytes of the struct.
void PrintTo(const ExpansionCase &c, std::ostream *os) { *os << c.name; }

class Expansion : public testing::TestWithParam<ExpansionCase> {};

TEST_P(Expansion, WritesTheScript) {
    const ExpansionCase &c = GetParam();
    FakeHost host;
    set_worked_example_clip(host);
    EXPECT_EQ(expand(c.template_bytes, record_of("D:\\enc\\ep01.avs"), record_of("C:\\cap\\take2.avi"), host),
              c.script);
    EXPECT_EQ(host.count("get_select_frame"), 0) << "no Trim code, no host query";
}

INSTANTIATE_TEST_SUITE_P(Codes, Expansion, testing::ValuesIn(expansion_cases),
                         [](const testing::TestParamInfo<ExpansionCase> &info) { return info.param.name; });

TEST(ExpansionPieces, EmptyPiecesWriteNothing) {
    FakeHost host;
    FULL_PATH empty = record_of("");
    FULL_PATH folder = record_of("D:\\enc\\");
    // Set by hand with name_pos 0, the whole path is the name: %R comes out empty, %S and %s both
    // give ep01.avs, and ext_pos 4 leaves ep01 for %r.
    FULL_PATH bare = {};  // an unresolved name: no directory
    strcpy(bare.path, "ep01.avs");
    bare.length = 8;
    bare.name_pos = 0;
    bare.ext_pos = 4;
    // A folder-only output record gives its directory for both %S and %R and empty names; the
    // empty source record gives nothing for any code.
    EXPECT_EQ(expand("[%V|%U|%v|%u][%S|%R|%s|%r]", folder, empty, host), "[|||][D:\\enc\\|D:\\enc\\||]");
    EXPECT_EQ(expand("[%S|%R|%s|%r]", bare, empty, host), "[ep01.avs||ep01.avs|ep01]");
}

TEST(ExpansionPieces, PercentInsideAPathIsNotExpandedAgain) {
    FakeHost host;
    EXPECT_EQ(expand("%V", record_of("D:\\enc\\a.avs"), record_of("C:\\cap\\100%V%T.avi"), host),
              "C:\\cap\\100%V%T.avi");
    EXPECT_EQ(host.count("get_select_frame"), 0);
}

TEST(ExpansionTrim, EachCodeQueriesTheHostAnew) {
    FakeHost host;
    host.set_runs({{0, 5, 9}});
    host.select_last = 4;
    EXPECT_EQ(expand("%T-%t", record_of("D:\\a.avs"), record_of("C:\\b.avi"), host),
              "Trim(5,9)\r\n-Trim(5,9)\r\n");
    EXPECT_EQ(host.count("get_select_frame"), 2);
}

TEST(ExpansionTrim, FailingListTwiceGivesTwoBoxesAndTheRestOfTheTemplate) {
    FakeHost host;
    // Frames 0..2 of file 0 and then 0..2 of file 1: the selection 0 to 5 crosses files, so each
    // Trim code fails with a box and writes nothing.
    host.set_runs({{0, 0, 2}, {1, 0, 2}});  // the selection spans two files
    host.select_last = 5;
    BoxRecorder recorder;
    // Traced: a, nothing for %T, b and its line end, nothing for %t, then c; a failing list stops
    // neither the expansion nor the rest of the template.
    EXPECT_EQ(expand("a%Tb\n%tc", record_of("D:\\a.avs"), record_of("C:\\b.avi"), host), "ab\r\nc");
    ASSERT_EQ(recorder.boxes.size(), 2u);
    for (const RecordedBox &box : recorder.boxes) {
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_EQ(box.caption, "Varsk");
        EXPECT_EQ(box.style, (UINT)(MB_OK | MB_ICONERROR | MB_TASKMODAL));
        EXPECT_EQ(box.text, "複数のファイルが連結されています。");
    }
}

TEST(ExpansionStreaming, LongLinesAndLargeTemplatesPassWhole) {
    FakeHost host;
    std::string line(100000, 'x');
    std::string template_bytes, script;
    for (int i = 0; i < 20; ++i) {
        template_bytes += line + "%r\n";
        script += line + "ep01\r\n";
    }
    EXPECT_EQ(expand(template_bytes, record_of("D:\\enc\\ep01.avs"), record_of("C:\\b.avi"), host), script);
}

// Wherever the template is cut into pieces for reading, a code and the byte
// that follows it stay one code: prefixes that put "%", its code byte and a
// "%%" on either side of every power-of-two boundary up to 64 KiB.
TEST(ExpansionStreaming, CodesAcrossEveryReadBoundary) {
    FakeHost host;
    FULL_PATH output = record_of("D:\\enc\\ep01.avs"), source = record_of("C:\\b.avi");
    // Boundaries 512, 1024 and on to 65536, eight in all; for each, prefixes from boundary - 3 to
    // boundary + 1 shift the codes across it one byte at a time.
    for (size_t boundary = 512; boundary <= 65536; boundary *= 2) {
        for (size_t prefix = boundary - 3; prefix <= boundary + 1; ++prefix) {
            std::string filler(prefix, 'x');
            // The tail holds %r, %%, %s, a % before CR LF, a % before LF and a final %: expected
            // are ep01, %, ep01.avs, two CR LF line ends and nothing for the last %.
            EXPECT_EQ(expand(filler + "%r%%%s%\r\n%\n%", output, source, host),
                      filler + "ep01%ep01.avs\r\n\r\n")
                << prefix;
        }
    }
}

}  // namespace
