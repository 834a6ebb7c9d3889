// tindrel.aux2 and varsk.aux2 end to end: each run by the built hostsim2
// on session files, as AviUtl2 runs it, under 64-bit Wine: the Trim list on
// the clipboard, the script from a template, every refusal in its box, the
// hosts the plug-ins refuse, and a read section refused while the host
// writes a file.
#include <gtest/gtest.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "tests/windows64/aviutl2_fixture.h"

namespace {

const char example_trim[] =
    "Trim(1800,2099)++Trim(3600,3899)++Trim(9000,9299)++Trim(12000,12049)\n"
    "\\++Trim(15000,15049)\n";

// The example: one capture split into five objects on two layers, a text
// object and a hidden layer above, 30000/1001 fps; whichever way the host
// answers find_object for an object that began before the frame asked.
TEST_F(Aviutl2Plugins, TrimListOfTheExampleReachesTheClipboard) {
    for (const char *covering : {"false", "true"}) {
        std::string text = example_session();
        text.replace(text.find("\"range\": null"), 13,
                     std::string("\"range\": null, \"find_object_covering\": ") + covering);
        HostsimResult r = trim(text);
        EXPECT_EQ(no_box, r.status) << covering << "\n" << r.out << r.err;
        EXPECT_EQ(example_trim, file("trim.txt")) << covering;
        EXPECT_NE(std::string::npos, r.out.find("File > Export: Trim")) << r.out;
    }
}

struct TrimCase {
    const char *name;
    std::string session;
    const char *clipboard;  // null: a box instead
    const char *box;        // stderr line of the box
};

// What the glue hands the rule and what reaches the user: a range inside
// one object, source frame 0 alone, a layer that is hidden, and each kind
// of refusal told with its frame (1-based).
TEST_F(Aviutl2Plugins, TrimCasesEndOnTheClipboardOrInOneBox) {
    const TrimCase cases[] = {
        {"range inside one object",
         session({video_object(0, 0, 99, take, "10.000")}, {video(take, 30, 1, 1000)}, "40,49"),
         "Trim(340,349)\n", nullptr},
        {"source frame 0 alone",
         session({video_object(0, 0, 99, take, "0.000")}, {video(take, 30, 1, 1000)}, "0,0"),
         "Trim(0,-1)\n", nullptr},
        {"the hidden layer's object does not count",
         session({video_object(0, 0, 9, take, "1.000"), video_object(1, 0, 9, other, "0.000")},
                 {video(take, 30, 1, 1000), video(other, 30, 1, 1000)}, "",
                 "\"hidden_layers\": [1], "),
         "Trim(30,39)\n", nullptr},
        {"a gap", session({video_object(0, 0, 9, take, "0.000"), video_object(0, 20, 29, take, "1.000")},
                          {video(take, 30, 1, 1000)}),
         nullptr, "box Tindrel: フレーム 11 に動画ファイルのオブジェクトがありません\n"},
        {"an overlap on two layers",
         session({video_object(0, 0, 9, take, "0.000"), video_object(1, 5, 14, take, "1.000")},
                 {video(take, 30, 1, 1000)}),
         nullptr, "box Tindrel: フレーム 6 に動画ファイルのオブジェクトが重なっています\n"},
        {"two files",
         session({video_object(0, 0, 9, take, "0.000"), video_object(0, 10, 19, other, "0.000")},
                 {video(take, 30, 1, 1000), video(other, 30, 1, 1000)}),
         nullptr, "box Tindrel: 複数のファイルが連結されています\n"},
        {"speed 50",
         session({video_object(0, 0, 9, take, "0.000", "50.00")}, {video(take, 30, 1, 1000)}),
         nullptr, "box Tindrel: フレーム 1 の動画ファイルの再生速度が 100 ではありません\n"},
        {"no speed item",
         session({video_object(0, 0, 9, take, "0.000", "")}, {video(take, 30, 1, 1000)}),
         nullptr, "box Tindrel: フレーム 1 の動画ファイルの「再生速度」を読み取れません\n"},
        {"a file the host cannot read",
         session({video_object(0, 0, 9, take, "0.000")}, {}),
         nullptr, "box Tindrel: フレーム 1 の動画ファイルのフレームレートを取得できません\n"},
        {"30000/1001 against 30",
         session({video_object(0, 0, 9, take, "0.000")}, {video(take, 30000, 1001, 1000)}),
         nullptr, "box Tindrel: フレーム 1 の動画ファイルのフレームレートがシーンと異なります\n"},
    };
    for (const TrimCase &c : cases) {
        HostsimResult r = trim(c.session);
        if (c.clipboard) {
            EXPECT_EQ(no_box, r.status) << c.name << "\n" << r.out << r.err;
            EXPECT_EQ(c.clipboard, file("trim.txt")) << c.name;
        } else {
            EXPECT_EQ(boxes, r.status) << c.name << "\n" << r.out << r.err;
            EXPECT_EQ(c.box, r.err) << c.name;
            EXPECT_FALSE(exists("trim.txt")) << c.name << ": the clipboard was written";
        }
    }
}

// While the host writes a file it refuses the read section: one box, and
// the clipboard is not touched.
TEST_F(Aviutl2Plugins, ReadSectionRefusedWhileTheHostWrites) {
    HostsimResult r = trim(session({video_object(0, 0, 9, take, "0.000")},
                                    {video(take, 30, 1, 1000)}, "", "\"writing\": true, "));
    EXPECT_EQ(boxes, r.status) << r.out << r.err;
    EXPECT_EQ("box Tindrel: ファイル出力中のためタイムラインを読み取れません。"
              "出力が終わってからやり直してください\n",
              r.err);
    EXPECT_NE(std::string::npos, r.out.find("read section: refused")) << r.out;
    EXPECT_FALSE(exists("trim.txt"));
}

// A host older than 2.00 beta48: from beta33 on it reads RequiredVersion and
// does not load the plug-in; an older one loads it, and InitializePlugin
// refuses with a box. Either way no menu item is registered.
TEST_F(Aviutl2Plugins, OlderHostsAreRefused) {
    put("session.json", session({}, {}));
    struct {
        const char *plugin, *caption;
    } plugins[] = {{"tindrel.aux2", "Tindrel"}, {"varsk.aux2", "Varsk"}};
    for (const auto &p : plugins) {
        HostsimResult r = run({"--version", "2004700", plugin(p.plugin), "session.json"});
        EXPECT_EQ(not_loaded, r.status) << p.plugin << "\n" << r.out << r.err;
        EXPECT_NE(std::string::npos, r.out.find("RequiredVersion: 2004800")) << r.out;
        EXPECT_EQ("", r.err) << p.plugin;

        r = run({"--version", "2003200", plugin(p.plugin), "session.json"});
        EXPECT_EQ(not_loaded, r.status) << p.plugin << "\n" << r.out << r.err;
        EXPECT_EQ(std::string("box ") + p.caption +
                      ": このプラグインには AviUtl2 2.00 beta48 以降が必要です\n",
                  r.err);
        EXPECT_EQ(std::string::npos, r.out.find("File > Export")) << r.out;

        r = run({"--version", "2004800", plugin(p.plugin), "session.json"});
        EXPECT_NE(std::string::npos, r.out.find("File > Export")) << p.plugin << "\n" << r.out;
    }
}

// A slot hostsim2 does not provide names itself and fails the run.
TEST_F(Aviutl2Plugins, UnprovidedSlotNamesItself) {
    put("session.json", session({}, {}));
    HostsimResult r = run({path_argument(dos_path(UNPROVIDED_SLOT_PLUGIN)), "session.json"});
    EXPECT_EQ(unusable, r.status) << r.out << r.err;
    EXPECT_NE(std::string::npos,
              r.err.find("HOST_APP_TABLE::register_import_menu (slot 5), which hostsim2 does not "
                         "provide"))
        << r.err;
}

struct CommandLineCase {
    const char *name;
    std::vector<std::string> arguments;  // TINDREL stands for the plug-in's path
    const char *session_file;
    std::string session;
    int status;
    const char *out_start;  // how stdout begins
    const char *err_start;  // how stderr begins; one line unless empty
    const char *clipboard;  // trim.txt; null: none was written
};

// hostsim2 reads its command line and its session file as hostsim does:
// --name=VALUE, --help, "--" before an operand that starts with a dash, no
// option twice, and an unknown field pointed at by its key, with the
// fields known there.
TEST_F(Aviutl2Plugins, CommandLineAndSessionReadAsHostsimReadsThem) {
    const std::string one_object =
        session({video_object(0, 0, 99, take, "10.000")}, {video(take, 30, 1, 1000)}, "40,49");
    const CommandLineCase cases[] = {
        {"--name=VALUE",
         {"--clipboard=trim.txt", "--version=2010400", "TINDREL", "session.json"},
         "session.json",
         one_object,
         no_box,
         "host version: 2010400\n",
         "",
         "Trim(340,349)\n"},
        {"--help",
         {"--help"},
         "session.json",
         one_object,
         no_box,
         "usage: hostsim2 [--open PATH|-] [--save PATH|-] [--clipboard FILE] [--version N] "
         "[--app-data DIR|-] [--menu NAME] [--counts FILE] [--language FILE] PLUGIN "
         "SESSION.json\n",
         "",
         nullptr},
        {"-- before a dashed operand",
         {"--clipboard", "trim.txt", "--", "TINDREL", "-session.json"},
         "-session.json",
         one_object,
         no_box,
         "host version: ",
         "",
         "Trim(340,349)\n"},
        {"an option given twice",
         {"--clipboard", "trim.txt", "--clipboard=other.txt", "TINDREL", "session.json"},
         "session.json",
         one_object,
         unusable,
         "",
         "hostsim2: --clipboard is given twice (usage: hostsim2 ",
         nullptr},
        {"an empty value",
         {"--app-data=", "TINDREL", "session.json"},
         "session.json",
         one_object,
         unusable,
         "",
         "hostsim2: --app-data needs a value (usage: hostsim2 ",
         nullptr},
        {"an unknown session field",
         {"--clipboard", "trim.txt", "TINDREL", "session.json"},
         "session.json",
         "{\"scene\": {\"rate\": 30, \"fps\": 30}}",
         unusable,
         "",
         "hostsim2: session.json:1:24: scene.fps: unknown field (known here: rate, scale, "
         "width, height)\n",
         nullptr},
    };
    for (const CommandLineCase &c : cases) {
        put(c.session_file, c.session);
        std::vector<std::string> arguments;
        for (const std::string &a : c.arguments)
            arguments.push_back(a == "TINDREL" ? plugin("tindrel.aux2") : a);
        HostsimResult r = run(arguments);
        EXPECT_EQ(c.status, r.status) << c.name << "\n" << r.out << r.err;
        EXPECT_EQ(0u, r.out.rfind(c.out_start, 0)) << c.name << "\n" << r.out;
        EXPECT_EQ(0u, r.err.rfind(c.err_start, 0)) << c.name << "\n" << r.err;
        if (!r.err.empty()) {
            EXPECT_EQ(r.err.size() - 1, r.err.find('\n')) << c.name << "\n" << r.err;
        }
        if (c.clipboard) {
            EXPECT_EQ(c.clipboard, file("trim.txt")) << c.name;
        } else {
            EXPECT_FALSE(exists("trim.txt")) << c.name;
        }
        remove((dir + "trim.txt").c_str());  // no file that could pass for the next case's
    }
}

// ---- varsk.aux2

// The worked example of the 1.x script export, from the timeline: the
// script in CR LF, the two paths remembered in the host's data folder and
// offered by the next export.
TEST_F(ScriptExport, ScriptFromTheTemplateAndRememberedPaths) {
    put("template.txt", script_template);
    std::string source = "C:\\cap\\take2.avi";
    std::string text = session({video_object(0, 0, 99, source, "0.000"),
                                video_object(1, 100, 199, source, "6.667")},
                               {video(source, 30, 1, 1000)});
    HostsimResult r = script(text, "ep01.avs");
    ASSERT_EQ(no_box, r.status) << r.out << r.err;
    std::string out = dir + "ep01.avs";
    std::string out_dir = dir;
    EXPECT_EQ("V=C:\\cap\\take2.avi U=C:\\cap\\ v=take2.avi u=take2\r\n"
              "S=" + out + " R=" + out_dir + " s=ep01.avs r=ep01\r\n"
              "Trim(0,99)++Trim(200,299)\r\n\r\n"
              "100% x %C:\\cap\\take2.avi\r\n",
              file("ep01.avs"));
    EXPECT_NE(std::string::npos, r.out.find("  owner: the host window")) << r.out;
    EXPECT_EQ("input_file=" + path_argument(dir + "template.txt") + "\r\noutput_file=" +
                  path_argument(out) + "\r\n",
              file("data\\varsk.ini"));

    // The next export offers the last template, and the last script's
    // folder and extension around the source video's base name.
    r = script(text, "-");
    EXPECT_EQ(no_box, r.status) << r.out << r.err;
    EXPECT_NE(std::string::npos,
              r.out.find("open dialog: Script Template (*.txt) = *.txt | AllFile (*.*) = *.*\n"
                         "  default: \"" + path_argument(dir + "template.txt") + "\""))
        << r.out;
    EXPECT_NE(std::string::npos,
              r.out.find("  default: \"" + path_argument(dir + "take2.avs") + "\""))
        << r.out;
}

// A "%T" that cannot be filled gets its box, once per code; the script is
// still written whole around it.
TEST_F(ScriptExport, EachUnfilledTrimCodeGetsItsBox) {
    put("template.txt", "a%Tb%tc\r\n");
    HostsimResult r = script(session({video_object(0, 0, 9, take, "0.000", "50.00")},
                                      {video(take, 30, 1, 1000)}),
                              "out.avs");
    EXPECT_EQ(boxes, r.status) << r.out << r.err;
    std::string box = "box Varsk: フレーム 1 の動画ファイルの再生速度が 100 ではありません\n";
    EXPECT_EQ(box + box, r.err);
    EXPECT_EQ("abc\r\n", file("out.avs"));
}

// Nothing is written where a path cannot be said in the system's code page
// (no best-fit stand-in), onto the template, or onto the source video.
TEST_F(ScriptExport, RefusedPathsWriteNothing) {
    put("template.txt", script_template);
    std::string cafe = "C:\\cap\\café.mp4";  // é has no code page 932 form
    HostsimResult r =
        script(session({video_object(0, 0, 9, cafe, "0.000")}, {video(cafe, 30, 1, 1000)}),
               "out.avs");
    EXPECT_EQ(boxes, r.status) << r.out << r.err;
    EXPECT_EQ("box Varsk: パスにシステムの文字コードで表せない文字があります\n", r.err);
    EXPECT_EQ(std::string::npos, r.out.find("open dialog")) << r.out;
    EXPECT_FALSE(exists("out.avs"));

    std::string source = put("source.avi", "not a video");
    std::string source_path = path_argument(dir + source);
    std::string real = session({video_object(0, 0, 9, source_path, "0.000")},
                               {video(source_path, 30, 1, 1000)});
    r = script(real, "template.txt");
    EXPECT_EQ("box Varsk: テンプレートと同じファイルには書き出せません\n", r.err);
    EXPECT_EQ(script_template, file("template.txt"));
    r = script(real, "source.avi");
    EXPECT_EQ("box Varsk: ソース動画と同じファイルには書き出せません\n", r.err);
    EXPECT_EQ("not a video", file("source.avi"));
    EXPECT_FALSE(exists("data\\varsk.ini"));
}

}  // namespace
