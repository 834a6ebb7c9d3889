// The script export command through the loaded plug-in, as the host runs
// it: the dialogs and what they are offered, the script, the remembered
// paths, and every way out leaving the ini, the files and the process as
// they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/host.h"
#include "desktop_watch/box_recorder.h"
#include "tests/support/fake_host.h"
#include "tests/support/file_system.h"
#include "tests/support/test_files.h"

namespace {

// The boxes of the command itself, code page 932.
const std::string same_file_text = "テンプレートと同じファイルには書き出せません";
const std::string source_video_text = "ソース動画と同じファイルには書き出せません";
const std::string template_open_text = "テンプレートファイルを開けませんでした";
const std::string script_create_text = "スクリプトファイルを作成できませんでした";
const std::string script_write_text = "スクリプトの書き込みに失敗しました";
const std::string mixed_sources_text = "複数のファイルが連結されています。";

const char template_bytes[] = "S=%S\r\nV=%V\n%T";

// varsk.dll loaded as the host loads it, a fake host with a clip of
// source frames 0..99 and 200..299 of one file, and a template in a
// scratch folder of the test.
class ExportScript : public testing::Test {
public:
    void SetUp() override {
        const FILTER_DLL *record = plugin_record("varsk.dll");
        ASSERT_NE(record, nullptr);
        host.take_registration(record);
        command = record->func_WndProc;
        dir = scratch_dir();
        template_file = dir + "template.txt";
        script_file = dir + "out.avs";
        ASSERT_TRUE(write_file(template_file, template_bytes));
        host.sources = {dir + "take2.avi"};
        host.set_runs({{0, 0, 99}, {0, 200, 299}});
        host.select_last = 199;
        host.load_answer = template_file;
        host.save_answer = script_file;
    }
    // One export as the host sends it; the command always answers 0 and
    // leaves neither file open.
    void run() {
        EXPECT_EQ(command(nullptr, WM_FILTER_EXPORT, 0, 0, host.editp(), &host.fp), 0);
        EXPECT_FALSE(file_is_open(template_file)) << "the template is left open";
        EXPECT_FALSE(file_is_open(host.save_answer)) << "the script is left open";
    }

    // Calls to the host other than the Trim list's own.
    std::vector<std::string> command_calls() const {
        std::vector<std::string> calls;
        for (const std::string &c : host.calls)
            if (c.rfind("get_frame", 0) != 0 && c != "get_select_frame") calls.push_back(c);
        return calls;
    }

    FILTER_WNDPROC command = nullptr;
    FakeHost host;
    std::string dir, template_file, script_file;
};

// A dialog filter list written as one literal: its pairs and the
// literal's own NUL, which ends the list.
template <size_t N> std::string list_of(const char (&pairs)[N]) { return std::string(pairs, N); }

// Exactly one box, the command's own: no owner, caption "Varsk", an error
// box with OK only, and text.
void expect_one_varsk_box(const BoxRecorder &recorder, const std::string &text) {
    ASSERT_EQ(recorder.boxes.size(), 1u);
    const RecordedBox &box = recorder.boxes[0];
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.caption, "Varsk");
    EXPECT_EQ(box.style, (UINT)(MB_OK | MB_ICONERROR | MB_TASKMODAL));
    EXPECT_EQ(box.text, text);
}

// The script that template_bytes gives for the fixture's clip.
std::string expected_script(const std::string &script, const std::string &source) {
    return "S=" + script + "\r\nV=" + source + "\r\nTrim(0,99)++Trim(200,299)\r\n";
}

TEST_F(ExportScript, FirstExportOffersEmptyDefaultsAndRemembersResolvedPaths) {
    // What the dialogs return is resolved before use and before it is kept.
    host.load_answer = dir + "sub\\..\\template.txt";
    host.save_answer = dir + "./out.avs";
    BoxRecorder recorder;
    run();
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(host.load_default, "");
    EXPECT_EQ(host.save_default, "take2.avs");
    EXPECT_EQ(host.load_filter, list_of("Script Template (*.txt)\0*.txt\0AllFile (*.*)\0*.*\0"));
    EXPECT_EQ(host.save_filter,
              list_of("Avisynth Script (*.avs)\0*.avs\0Batch File (*.bat)\0*.bat\0AllFile (*.*)\0*.*\0"));
    EXPECT_EQ(read_file(script_file), expected_script(script_file, dir + "take2.avi"));
    EXPECT_EQ(read_file(template_file), template_bytes) << "the template is only read";
    EXPECT_EQ(host.ini["input_file"], template_file);
    EXPECT_EQ(host.ini["output_file"], script_file);
    EXPECT_EQ(command_calls(), (std::vector<std::string>{
                                   "is_editing", "get_source_video_number 0", "get_source_file_info 0",
                                   "ini_load_str input_file", "ini_load_str output_file", "dlg_get_load_name",
                                   "dlg_get_save_name", "ini_save_str input_file", "ini_save_str output_file"}));
}

// A module that sets the runtime's default file mode to binary changes
// nothing: the template is still read, and the script written, as text.
TEST_F(ExportScript, BinaryDefaultFileModeChangesNothing) {
    if (!set_binary_default_mode()) GTEST_SKIP() << "no process-wide file mode in this lane";
    ASSERT_TRUE(write_file(template_file, "a\r\nb%T\x1A" "after"));
    BoxRecorder recorder;
    run();
    restore_text_default_mode();
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(read_file(script_file), "a\r\nbTrim(0,99)++Trim(200,299)\r\n");
}

struct ProposalCase {
    const char *name;
    const char *remembered_script;  // ini "output_file"; null: none
    const char *proposal;           // the save dialog's default name
};

const ProposalCase proposal_cases[] = {
    {"nothing_remembered", nullptr, "take2.avs"},
    {"empty_value", "", "take2.avs"},
    {"bat_kept", "D:\\avs\\old.bat", "D:\\avs\\take2.bat"},
    {"no_extension_gives_avs", "D:\\avs\\old", "D:\\avs\\take2.avs"},
    {"resolved_before_use", "D:/avs/x/../old.txt", "D:\\avs\\take2.txt"},
    {"folder_only", "D:\\avs\\", "D:\\avs\\take2.avs"},
};

void PrintTo(const ProposalCase &c, std::ostream *os) { *os << c.name; }

class Proposal : public ExportScript, public testing::WithParamInterface<ProposalCase> {};

TEST_P(Proposal, TakesDirectoryAndExtensionFromTheLastScript) {
    const ProposalCase &c = GetParam();
    if (c.remembered_script) host.ini["output_file"] = c.remembered_script;
    host.ini["input_file"] = "D:/tpl/./last.txt";
    host.save_answer = dir + "out.bat";
    run();
    EXPECT_EQ(host.load_default, "D:\\tpl\\last.txt");
    EXPECT_EQ(host.save_default, c.proposal);
    EXPECT_EQ(read_file(dir + "out.bat"), expected_script(dir + "out.bat", dir + "take2.avi"));
    EXPECT_EQ(host.ini["input_file"], template_file);
    EXPECT_EQ(host.ini["output_file"], dir + "out.bat");
}

INSTANTIATE_TEST_SUITE_P(Remembered, Proposal, testing::ValuesIn(proposal_cases),
                         [](const testing::TestParamInfo<ProposalCase> &info) { return info.param.name; });

// Ways out before the script is written: the ini strings stay, no script
// appears, the template is untouched and closed, and at most one box.
struct EarlyCase {
    const char *name;
    std::function<void(ExportScript &)> arrange;  // on the fixture
    const std::string *box;                       // null: silent
    const char *last_call;                        // the host call it stops after
};

class EarlyOut : public ExportScript, public testing::WithParamInterface<EarlyCase> {};

const EarlyCase early_cases[] = {
    {"not_editing", [](ExportScript &t) { t.host.editing = false; }, nullptr, "is_editing"},
    {"no_source_video_number", [](ExportScript &t) { t.host.fail_source_video_number = true; }, nullptr,
     "get_source_video_number 0"},
    {"no_source_file_info", [](ExportScript &t) { t.host.fail_source_file_info = true; }, nullptr,
     "get_source_file_info 0"},
    {"ini_load_fails", [](ExportScript &t) { t.host.fail_ini_load = true; }, nullptr, "ini_load_str input_file"},
    {"template_dialog_cancelled", [](ExportScript &t) { t.host.load_dialog_cancels = true; }, nullptr,
     "dlg_get_load_name"},
    {"template_missing", [](ExportScript &t) { t.host.load_answer = t.dir + "missing.txt"; }, &template_open_text,
     "dlg_get_load_name"},
    {"template_is_a_folder", [](ExportScript &t) { t.host.load_answer = t.dir; }, &template_open_text,
     "dlg_get_load_name"},
    {"script_dialog_cancelled", [](ExportScript &t) { t.host.save_dialog_cancels = true; }, nullptr,
     "dlg_get_save_name"},
    {"script_folder_missing", [](ExportScript &t) { t.host.save_answer = t.dir + "none\\out.avs"; },
     &script_create_text, "dlg_get_save_name"},
    {"script_is_a_folder", [](ExportScript &t) { t.host.save_answer = t.dir; }, &script_create_text,
     "dlg_get_save_name"},
    {"script_is_the_template", [](ExportScript &t) { t.host.save_answer = t.template_file; }, &same_file_text,
     "dlg_get_save_name"},
    {"script_is_the_template_spelled_otherwise",
     [](ExportScript &t) { t.host.save_answer = t.dir + "x\\..\\.\\template.txt"; }, &same_file_text,
     "dlg_get_save_name"},
    {"script_is_a_hard_link_to_the_template",
     [](ExportScript &t) {
         ASSERT_TRUE(make_hard_link(t.dir + "link.avs", t.template_file));
         t.host.save_answer = t.dir + "link.avs";
     },
     &same_file_text, "dlg_get_save_name"},
    // The source video picked with "all files": its bytes stay.
    {"script_is_the_source_video",
     [](ExportScript &t) {
         ASSERT_TRUE(write_file(t.host.sources[0], "RIFF video bytes"));
         t.host.save_answer = t.host.sources[0];
     },
     &source_video_text, "dlg_get_save_name"},
    {"script_is_a_hard_link_to_the_source_video",
     [](ExportScript &t) {
         ASSERT_TRUE(write_file(t.host.sources[0], "RIFF video bytes"));
         ASSERT_TRUE(make_hard_link(t.dir + "TAKE2.AVS", t.host.sources[0]));
         t.host.save_answer = t.dir + "TAKE2.AVS";
     },
     &source_video_text, "dlg_get_save_name"},
};

void PrintTo(const EarlyCase &c, std::ostream *os) { *os << c.name; }

TEST_P(EarlyOut, LeavesEverythingAsItWas) {
    const EarlyCase &c = GetParam();
    host.ini["input_file"] = "D:\\tpl\\last.txt";
    host.ini["output_file"] = "D:\\avs\\last.avs";
    c.arrange(*this);
    if (HasFatalFailure()) return;
    auto ini_before = host.ini;
    std::string script_before = read_file(host.save_answer);
    bool script_existed = file_exists(host.save_answer);
    BoxRecorder recorder;
    run();
    EXPECT_EQ(command_calls().back(), c.last_call);
    EXPECT_EQ(host.count("ini_save_str"), 0);
    EXPECT_EQ(host.ini, ini_before);
    EXPECT_EQ(read_file(template_file), template_bytes) << "the template is intact";
    EXPECT_EQ(file_exists(host.save_answer), script_existed) << "no script is created";
    EXPECT_EQ(read_file(host.save_answer), script_before);
    EXPECT_EQ(host.count("get_select_frame"), 0);
    if (c.box)
        expect_one_varsk_box(recorder, *c.box);
    else
        EXPECT_TRUE(recorder.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, EarlyOut, testing::ValuesIn(early_cases),
                         [](const testing::TestParamInfo<EarlyCase> &info) { return info.param.name; });

// A clip joined from two files, the selection in the second: the paths
// are those of the file of frame 0, the Trim list counts frames of the
// second.
TEST_F(ExportScript, JoinedClipTakesPathsFromFrameZero) {
    host.sources = {dir + "part1.avi", dir + "part2.avi"};
    host.set_runs({{0, 0, 99}, {1, 0, 49}});
    host.select_first = 110;
    host.select_last = 119;
    ASSERT_TRUE(write_file(template_file, "%v %T"));
    run();
    EXPECT_EQ(read_file(script_file), "part1.avi Trim(10,19)\r\n");
}

// Two Trim codes and a selection over both files: two boxes, and still the
// whole script and both ini strings.
TEST_F(ExportScript, FailingTrimListsStillWriteTheScript) {
    host.sources = {dir + "part1.avi", dir + "part2.avi"};
    host.set_runs({{0, 0, 99}, {1, 0, 49}});
    host.select_first = 90;
    host.select_last = 110;
    ASSERT_TRUE(write_file(template_file, "a%T\nb%t\n"));
    BoxRecorder recorder;
    run();
    ASSERT_EQ(recorder.boxes.size(), 2u);
    for (const RecordedBox &box : recorder.boxes) EXPECT_EQ(box.text, mixed_sources_text);
    EXPECT_EQ(read_file(script_file), "a\r\nb\r\n");
    EXPECT_EQ(host.ini["input_file"], template_file);
    EXPECT_EQ(host.ini["output_file"], script_file);
}

// Template, script and source video in a folder whose name holds ソ
// (0x83 0x5C): the pieces are cut at the real separators.
TEST_F(ExportScript, DoubleBytePaths) {
    std::string so_dir = dir + "\x83\x5C";
    ASSERT_TRUE(make_directory(so_dir));
    template_file = so_dir + "\\\x83\x5C.txt";
    ASSERT_TRUE(write_file(template_file, "%U|%u|%R|%r|%s"));
    host.load_answer = template_file;
    host.save_answer = so_dir + "\\\x95\x5C.avs";  // 表
    host.sources = {so_dir + "\\\x83\x5C\x83\x5C.avi"};
    BoxRecorder recorder;
    run();
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(host.save_default, "\x83\x5C\x83\x5C.avs");
    EXPECT_EQ(read_file(host.save_answer),
              so_dir + "\\|\x83\x5C\x83\x5C|" + so_dir + "\\|\x95\x5C|\x95\x5C.avs");
    EXPECT_EQ(host.ini["output_file"], host.save_answer);
}

// The script cut short: a full disk, or a template whose reading fails.
// One box after both streams are closed; the ini strings are still kept.
TEST_F(ExportScript, FullDiskIsReported) {
    UnwritableFile full;
    host.save_answer = full.path();
    ASSERT_TRUE(write_file(template_file, std::string(4 * unwritable_file_takes, 'x') + "\n%T"));
    BoxRecorder recorder;
    run();
    expect_one_varsk_box(recorder, script_write_text);
    EXPECT_EQ(host.ini["output_file"], full.path());
    EXPECT_EQ(host.ini["input_file"], template_file);
}

TEST_F(ExportScript, UnreadableTemplateIsReported) {
    // Opens like any file; reading its first byte fails (nothing is mapped
    // at address 0 of the process that opened it).
    template_file = "Z:\\proc\\self\\mem";
    host.load_answer = template_file;
    BoxRecorder recorder;
    run();
    expect_one_varsk_box(recorder, script_write_text);
    EXPECT_EQ(read_file(script_file), "");
    EXPECT_EQ(host.ini["input_file"], template_file);
    EXPECT_EQ(host.ini["output_file"], script_file);
}

// A source video at a path over MAX_PATH, which Windows resolves to
// nothing (and the host could not have opened): every piece of it is
// empty, the proposal is ".avs" alone, and the script is still written.
TEST_F(ExportScript, SourceVideoOverMaxPathHasEmptyPieces) {
    host.sources = {"C:\\" + std::string(150, 'd') + "\\" + std::string(141, 'n') + ".avi"};
    ASSERT_EQ(host.sources[0].size(), 299u);
    ASSERT_TRUE(write_file(template_file, "V=%V|U=%U|v=%v|u=%u|%T"));
    BoxRecorder recorder;
    run();
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(host.save_default, ".avs");
    EXPECT_EQ(read_file(script_file), "V=|U=|v=|u=|Trim(0,99)++Trim(200,299)\r\n");
    EXPECT_EQ(host.ini["output_file"], script_file);
}

}  // namespace
