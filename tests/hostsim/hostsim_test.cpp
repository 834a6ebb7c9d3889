// hostsim end to end: each plug-in run by the built hostsim on session
// files, as a user runs it, in both lanes; and every kind of unusable input
// ending in exit status 2 with its one-line message.
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/hostsim/hostsim_folder.h"
#include "tests/hostsim/run_hostsim.h"
#include "tests/support/file_system.h"
#include "tests/support/test_files.h"

namespace {

const int no_box = 0, boxes = 1, unusable = 2;

// A scratch folder per test, and hostsim run in it.
class Hostsim : public HostsimFolder {
public:
    HostsimResult run(const std::vector<std::string> &arguments) {
        return run_hostsim(dir, arguments);
    }
};

// ---- Trim export (tindrel): the session's clip, selection and failures.

struct TrimCase {
    const char *name;
    const char *session;
    std::vector<std::string> options;
    int status;
    const char *err;        // stderr, UTF-8
    const char *clipboard;  // the clipboard file; null: none was written
};

void PrintTo(const TrimCase &c, std::ostream *os) { *os << c.name; }

const char worked_example_session[] = R"({
  "sources": ["C:\\cap\\take2.avi"],
  "clip": [ {"source": 0, "first": 0, "last": 9},
            {"source": 0, "first": 100, "last": 102}, {"source": 0, "first": 200, "last": 201},
            {"source": 0, "frames": [50, 51, 52, 300, 400]}, {"source": 0, "first": 401, "last": 401} ],
  "selection": {"first": 10, "last": 20}
})";

const TrimCase trim_cases[] = {
    {"worked_example",
     worked_example_session,
     {},
     no_box,
     "",
     "Trim(100,102)++Trim(200,201)++Trim(50,52)++Trim(300,300)\n\\++Trim(400,401)\n"},
    {"selection_inside_the_second_file",
     R"({"sources": ["C:\\cap\\take2.avi", "C:\\cap\\take3.avi"],
         "clip": [{"source": 0, "first": 0, "last": 99}, {"source": 1, "frames": [7, 7, 8]}],
         "selection": {"first": 100, "last": 102}})",
     {},
     no_box,
     "",
     "Trim(7,7)++Trim(7,8)\n"},
    {"selection_across_files",
     R"({"sources": ["C:\\cap\\take2.avi", "C:\\cap\\take3.avi"],
         "clip": [{"source": 0, "first": 0, "last": 99}, {"source": 1, "frames": [7, 7, 8]}],
         "selection": {"first": 0, "last": 102}})",
     {},
     boxes,
     "box Tindrel: 複数のファイルが連結されています\n",
     nullptr},
    {"frame_status_fails",
     R"({"sources": ["a.avi"], "clip": [{"source": 0, "first": 0, "last": 9}],
         "selection": {"first": 0, "last": 9}, "fail": {"frame_status": [4]}})",
     {},
     boxes,
     "box Tindrel: フレームステータス取得に失敗しました\n",
     nullptr},
    {"no_selection",
     R"({"sources": ["a.avi"], "clip": [{"source": 0, "first": 0, "last": 9}],
         "selection": null})",
     {},
     boxes,
     "box Tindrel: 選択範囲取得に失敗しました\n",
     nullptr},
    {"empty_clip",
     R"({"selection": {"first": 0, "last": 0}})",
     {},
     boxes,
     "box Tindrel: フレームがありません\n",
     nullptr},
    {"not_editing",
     R"({"editing": false})",
     {},
     boxes,
     "box Tindrel: エクスポートは編集中のみ可能です\n",
     nullptr},
    {"another_message", R"({"editing": false})", {"--message", "1133"}, no_box, "", nullptr},
    // 1132 in its other spellings: hexadecimal, and decimal with a leading
    // zero (never octal).
    {"export_message_in_hex",
     R"({"editing": false})",
     {"--message", "0x46C"},
     boxes,
     "box Tindrel: エクスポートは編集中のみ可能です\n",
     nullptr},
    {"export_message_with_a_leading_zero",
     R"({"editing": false})",
     {"--message", "01132"},
     boxes,
     "box Tindrel: エクスポートは編集中のみ可能です\n",
     nullptr},
    // 16,777,216 frames from one run: statuses come from the run.
    {"clip_of_two_to_the_24_frames",
     R"({"sources": ["a.avi"], "clip": [{"source": 0, "first": 0, "last": 16777215}],
         "selection": {"first": 0, "last": 16777215}})",
     {},
     no_box,
     "",
     "Trim(0,16777215)\n"},
};

class HostsimTrimExport : public Hostsim, public testing::WithParamInterface<TrimCase> {};

TEST_P(HostsimTrimExport, PutsTheListOnTheClipboardOrShowsWhyNot) {
    const TrimCase &c = GetParam();
    put("session.json", c.session);
    put("clip.txt", "stale");  // from an earlier run: must not pass for this one's
    std::vector<std::string> arguments = c.options;
    arguments.insert(arguments.end(),
                     {"--clipboard", "clip.txt", plugin("tindrel.auf"), "session.json"});
    HostsimResult r = run(arguments);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(file_exists(dir + "clip.txt"), c.clipboard != nullptr);
    if (c.clipboard) {
        EXPECT_EQ(file("clip.txt"), c.clipboard);
        EXPECT_NE(r.out.find("clipboard (" + std::to_string(strlen(c.clipboard)) + " bytes):\n" +
                             c.clipboard),
                  std::string::npos)
            << r.out;
    } else {
        EXPECT_EQ(r.out.find("clipboard"), std::string::npos) << r.out;
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, HostsimTrimExport, testing::ValuesIn(trim_cases),
                         [](const testing::TestParamInfo<TrimCase> &info) {
                             return info.param.name;
                         });

// ---- Script export (varsk): dialogs, the script, the remembered paths.

// The worked example of the template codes, written to enc\ep01.avs.
TEST_F(Hostsim, ScriptExportWritesTheWorkedExample) {
    put("template.txt", "V=%V U=%U v=%v u=%u\nS=%S R=%R s=%s r=%r\r\n%T\n100%% %x %%%V%\n");
    put("session.json", R"({"sources": ["C:\\cap\\take2.avi"],
        "clip": [{"source": 0, "first": 0, "last": 99}, {"source": 0, "first": 200, "last": 299}],
        "selection": {"first": 0, "last": 199}})");
    ASSERT_TRUE(make_directory(dir + "enc"));
    HostsimResult r =
        run({"--open", "template.txt", "--save", path_argument(dir + "enc\\ep01.avs"),
             plugin("varsk.dll"), "session.json"});
    EXPECT_EQ(r.status, no_box) << r.err;
    EXPECT_EQ(r.err, "");
    std::string script = dir + "enc\\ep01.avs";
    std::string expected =
        "V=C:\\cap\\take2.avi U=C:\\cap\\ v=take2.avi u=take2\r\n"
        "S=" +
        script + " R=" + dir +
        "enc\\ s=ep01.avs r=ep01\r\n"
        "Trim(0,99)++Trim(200,299)\r\n"
        "\r\n"
        "100% x %C:\\cap\\take2.avi\r\n";
    EXPECT_EQ(read_file(script), expected);
    EXPECT_NE(r.out.find("script written: \"" + shown_path(script) + "\" (" +
                         std::to_string(expected.size()) + " bytes)\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("ini [AviSynth] output_file = \"" + shown_path(script) + "\"\n"),
              std::string::npos)
        << r.out;
}

// The last template and script are kept in the ini file across runs, a
// Japanese folder name included, and offered the next time; a cancelled
// save changes nothing.
TEST_F(Hostsim, ScriptExportRemembersAcrossRuns) {
    const std::string folder =
        dir + "\x83\x65\x83\x93\x83\x76\x83\x8C\x81\x5B\x83\x67";  // テンプレート
    ASSERT_TRUE(make_directory(folder));
    ASSERT_TRUE(make_directory(dir + "avs"));
    ASSERT_TRUE(write_file(folder + "\\script.txt", "AVISource(\"%V\")\n%T"));
    put("session.json", R"({"sources": ["E:\\cap\\movie.mp4"],
        "clip": [{"source": 0, "first": 0, "last": 9}], "selection": {"first": 0, "last": 9}})");
    std::string template_path = path_argument(folder + "\\script.txt");
    std::string varsk = plugin("varsk.dll");

    HostsimResult first =
        run({"--open", template_path, "--save", path_argument(dir + "avs\\old.bat"), "--ini",
             "my.ini", varsk, "session.json"});
    EXPECT_EQ(first.status, no_box) << first.err;
    EXPECT_NE(first.out.find("open dialog: Script Template (*.txt) = *.txt | AllFile (*.*) = *.*\n"
                             "  default: \"\"\n"),
              std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("  default: \"movie.avs\"\n"), std::string::npos) << first.out;
    EXPECT_EQ(read_file(dir + "avs\\old.bat"),
              "AVISource(\"E:\\cap\\movie.mp4\")\r\nTrim(0,9)\r\n");
    std::string ini = file("my.ini");

    HostsimResult second =
        run({"--open", template_path, "--save", "-", "--ini", "my.ini", varsk, "session.json"});
    EXPECT_EQ(second.status, no_box) << second.err;
    EXPECT_NE(second.out.find("  default: \"" + shown_path(folder + "\\script.txt") + "\"\n"),
              std::string::npos)
        << second.out;
    EXPECT_NE(
        second.out.find("  default: \"" + shown_path(dir + "avs\\movie.bat") + "\"\n  cancelled\n"),
        std::string::npos)
        << second.out;
    EXPECT_EQ(file("my.ini"), ini) << "a cancelled export keeps the ini strings";
}

// A "%T" the host gives no selection for: one box per code, and the
// script and the ini strings are still written.
TEST_F(Hostsim, ScriptExportWithoutSelectionShowsABoxPerCode) {
    put("template.txt", "a%Tb%t\n");
    put("session.json", R"({"sources": ["C:\\cap\\take2.avi"],
        "clip": [{"source": 0, "first": 0, "last": 9}], "selection": null})");
    HostsimResult r = run({"--open", "template.txt", "--save", "out.avs", "--ini", "my.ini",
                            plugin("varsk.dll"), "session.json"});
    EXPECT_EQ(r.status, boxes) << r.err;
    EXPECT_EQ(r.err, "box Varsk: 選択範囲取得に失敗しました\n"
                     "box Varsk: 選択範囲取得に失敗しました\n");
    EXPECT_EQ(file("out.avs"), "ab\r\n");
    EXPECT_NE(r.out.find("ini [AviSynth] output_file = "), std::string::npos) << r.out;
}

// Without an answer and without a terminal, a dialog is cancelled, and
// says so.
TEST_F(Hostsim, UnansweredDialogIsCancelled) {
    put("session.json",
        R"({"sources": ["C:\\cap\\take2.avi"], "clip": [{"source": 0, "first": 0, "last": 9}]})");
    HostsimResult r = run({plugin("varsk.dll"), "session.json"});
    EXPECT_EQ(r.status, no_box);
    EXPECT_EQ(r.err,
              "hostsim: open dialog cancelled: no --open answer and no terminal to ask on\n");
    EXPECT_NE(r.out.find("  cancelled\n"), std::string::npos) << r.out;
    EXPECT_FALSE(file_exists(dir + "hostsim.ini"));
}

// ---- Filter settings export (omblet): filters with real module names.

// The worked example of the filter walk; the host lists omblet itself.
TEST_F(Hostsim, FilterSettingsExportWritesTheWorkedExample) {
    put("session.json", R"({"filters": [
        {"name": "フレームレートの設定", "module": null, "track": [30]},
        {"name": "Grain Mask", "module": "grainmask.auf", "track": [16, -4, 250], "check": [1, 0]},
        {"name": "Level Meter", "module": "levelmeter.auf", "track": [1, 2], "flag": 32768},
        {"name": "Mono Mix", "module": "monomix.auf", "check": [2]},
        {"name": "Soft Focus", "module": "softfocus.auf", "active": false, "track": [5]},
        {"self": true}]})");
    HostsimResult r = run({"--clipboard", "clip.txt", plugin("omblet.auf"), "session.json"});
    EXPECT_EQ(r.status, no_box) << r.err;
    EXPECT_EQ(file("clip.txt"),
              "AU_grainmask(16,-4,250,true,false) #Grain Mask\nAU_monomix(true) #Mono Mix\n");
}

// No module is the host's own executable; one module file may hold several
// filters, its name as written first.
TEST_F(Hostsim, FilterModulesAreRealModules) {
    put("session.json", R"({"filters": [
        {"name": "Built In", "module": null, "track": [1]}, null,
        {"name": "First", "module": "Shared.AUF", "check": [0]},
        {"name": "Second", "module": "shared.auf", "track": [-1]}]})");
    HostsimResult r = run({"--clipboard", "clip.txt", plugin("omblet.auf"), "session.json"});
    EXPECT_EQ(r.status, no_box) << r.err;
    EXPECT_EQ(file("clip.txt"),
              "AU_hostsim(1) #Built In\nAU_Shared(false) #First\nAU_Shared(-1) #Second\n");
}

// ---- Unusable input: exit status 2, one line naming the file (and for a
// session file the line, column and field), nothing done.

struct BadCase {
    const char *name;
    const char *session;                 // session.json; null: none is written
    std::vector<std::string> arguments;  // PLUGIN, EMPTY, BROKEN, LONG stand for paths
    const char *message;                 // what stderr's one line holds
};

void PrintTo(const BadCase &c, std::ostream *os) { *os << c.name; }

const char good_session[] =
    R"({"sources": ["a.avi"], "clip": [{"source": 0, "first": 0, "last": 9}]})";
const std::vector<std::string> plain = {"PLUGIN", "session.json"};

const BadCase bad_cases[] = {
    {"syntax_error", "{\"clip\": [\n  {\"source\": 0, \"first\": 0 \"last\": 9} ]}", plain,
     "session.json:2:28: clip[0]: syntax error while parsing object"},
    {"not_an_object", "[]", plain, "session.json:1:1: the session: must be an object"},
    {"wrong_type", "{\"editing\": \"yes\"}", plain,
     "session.json:1:13: editing: must be true or false"},
    {"wrong_type_after_a_byte_order_mark", "\xEF\xBB\xBF{\"editing\": \"yes\"}", plain,
     "session.json:1:13: editing: must be true or false"},
    {"out_of_range",
     "{\"sources\": [\"a\"],\n \"clip\": [{\"source\": 0, \"frames\": [1, 16777216]}]}", plain,
     "session.json:2:39: clip[0].frames[1]: must be a source frame number from 0 to 16777215"},
    {"run_backwards",
     "{\"sources\": [\"a\"], \"clip\": [{\"source\": 0, \"first\": 5, \"last\": 4}]}", plain,
     "session.json:1:63: clip[0].last: must not be below \"first\""},
    {"unknown_source",
     "{\"sources\": [\"a\"], \"clip\": [{\"source\": 1, \"first\": 0, \"last\": 4}]}", plain,
     "session.json:1:40: clip[0].source: must be a file id of \"sources\" from 0 to 0"},
    {"unknown_field", "{\"selction\": null}", plain, "session.json:1:2: selction: unknown field"},
    {"field_twice", "{\"editing\": true,\n \"editing\": false}", plain,
     "session.json:2:2: editing: the field is given twice"},
    {"not_code_page_932", "{\"sources\": [\"\xE2\x98\x83.avi\"]}", plain,
     "session.json:1:14: sources[0]: has a character that code page 932 cannot hold exactly"},
    {"module_with_a_folder", "{\"filters\": [{\"name\": \"a\", \"module\": \"x\\\\a.auf\"}]}",
     plain, "session.json:1:38: filters[0].module: must be a bare file name"},
    {"module_named_like_a_device", "{\"filters\": [{\"name\": \"a\", \"module\": \"nul.auf\"}]}",
     plain, "session.json:1:38: filters[0].module: names a device on Windows"},
    {"no_session_file", nullptr, plain, "session.json: cannot read the session file"},
    {"unknown_option",
     good_session,
     {"--bogus", "PLUGIN", "session.json"},
     "unknown option --bogus"},
    {"missing_operand", good_session, {"PLUGIN"}, "needs a plug-in and a session file"},
    {"option_twice",
     good_session,
     {"--ini", "a.ini", "--ini", "b.ini", "PLUGIN", "session.json"},
     "--ini is given twice"},
    {"bad_message",
     good_session,
     {"--message", "WM_USER", "PLUGIN", "session.json"},
     "--message needs a message number"},
    {"answer_too_long",
     good_session,
     {"--save", "LONG", "PLUGIN", "session.json"},
     "the host's dialogs return at most 1023"},
    {"no_plugin_file",
     good_session,
     {"missing.auf", "session.json"},
     "missing.auf: cannot load the plug-in"},
    {"not_a_plugin",
     good_session,
     {"EMPTY", "session.json"},
     "not a plug-in: it exports no GetFilterTable"},
    {"record_without_window_procedure",
     good_session,
     {"BROKEN", "session.json"},
     "the plug-in's record has no func_WndProc"},
};

class HostsimUnusableInput : public Hostsim, public testing::WithParamInterface<BadCase> {};

TEST_P(HostsimUnusableInput, EndsWithOneLineAndStatus2) {
    const BadCase &c = GetParam();
    if (c.session) put("session.json", c.session);
    std::vector<std::string> arguments;
    for (const std::string &a : c.arguments) {
        if (a == "PLUGIN")
            arguments.push_back(plugin("tindrel.auf"));
        else if (a == "EMPTY")
            arguments.push_back(path_argument(dos_path(HOSTSIM_DIR "/" HOSTSIM_EMPTY_MODULE)));
        else if (a == "BROKEN")
            arguments.push_back(path_argument(dos_path(BROKEN_PLUGIN)));
        else if (a == "LONG")
            arguments.push_back(std::string(1100, 'x') + ".avs");
        else
            arguments.push_back(a);
    }
    HostsimResult r = run(arguments);
    EXPECT_EQ(r.status, unusable) << r.err;
    EXPECT_EQ(r.err.rfind("hostsim: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(Inputs, HostsimUnusableInput, testing::ValuesIn(bad_cases),
                         [](const testing::TestParamInfo<BadCase> &info) {
                             return info.param.name;
                         });

// A hand-edited ini file that cannot be read stops the run before the
// plug-in could lose the strings in it.
TEST_F(Hostsim, UnreadableIniFileIsUnusable) {
    put("session.json", good_session);
    put("hostsim.ini", "[AviSynth]\ninput_file\n");
    HostsimResult r = run({plugin("varsk.dll"), "session.json"});
    EXPECT_EQ(r.status, unusable);
    EXPECT_EQ(r.err, "hostsim: hostsim.ini:2: expected [section], key=value or a ; comment\n");
}

// An ini file that cannot be written ends the run with status 2 and one
// line naming it, however many strings the plug-in keeps.
TEST_F(Hostsim, UnwritableIniEndsTheRunWithOneLine) {
    put("session.json", good_session);
    put("template.txt", "%V\n");
    HostsimResult r = run({"--open", "template.txt", "--save", "out.avs", "--ini",
                            "no-such-folder/h.ini", plugin("varsk.dll"), "session.json"});
    EXPECT_EQ(r.status, unusable);
    const std::string start = "hostsim: no-such-folder/h.ini: cannot write the ini file: ";
    EXPECT_EQ(r.err.compare(0, start.size(), start), 0) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// A remembered string longer than the plug-in's 1023 bytes reaches it cut
// where a character ends, not inside 表 (two bytes in code page 932).
TEST_F(Hostsim, LongIniValueIsCutOnACharacterBoundary) {
    put("session.json", good_session);
    const std::string kept(1022, 'a');
    put("hostsim.ini", "[AviSynth]\ninput_file=" + kept + "\xE8\xA1\xA8\n");  // 表 in UTF-8
    HostsimResult r = run({"--open", "-", plugin("varsk.dll"), "session.json"});
    EXPECT_EQ(r.status, no_box) << r.err;
    EXPECT_NE(r.out.find("  default: \"" + kept + "\"\n"), std::string::npos) << r.out;
}

// A plug-in that calls a service no plug-in of ours uses is not one hostsim
// can play to: one line names the service, and the status is 2.
TEST_F(Hostsim, UnusedServiceEndsTheRunWithStatus2) {
    put("session.json", good_session);
    HostsimResult r = run({path_argument(dos_path(UNUSED_SERVICE_PLUGIN)), "session.json"});
    EXPECT_EQ(r.status, unusable);
    EXPECT_EQ(r.err,
              "hostsim: the plug-in called the host service is_saving (slot 5), which hostsim "
              "does not provide\n");
}

}  // namespace
