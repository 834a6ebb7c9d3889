// varsk.aux2's paths and its data file end to end under hostsim2: paths in
// the system's code page whatever the host process's own is, an odd or
// stuck varsk.ini, no data folder, one file under two spellings, and every
// way out of the export.
#include <ctype.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/file_system.h"
#include "tests/windows64/aviutl2_fixture.h"

namespace {

// A UTF-8 text of a test in code page 932, as the plug-ins write paths
// and as DOS paths of the tests are named.
std::string cp932(const std::string &utf8) {
    wchar_t wide[4096];
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide, 4096);
    char bytes[8192];
    int m = n > 0 ? WideCharToMultiByte(932, 0, wide, -1, bytes, sizeof bytes, nullptr, nullptr)
                  : 0;
    EXPECT_LT(0, m) << utf8;
    return m > 0 ? std::string(bytes) : std::string();
}

// The name a dialog proposed, as hostsim2 shows it; "(none)" when that
// dialog was not asked for. which: "open" or "save"; nth: 0 for the first.
std::string dialog_default(const std::string &out, const std::string &which, int nth = 0) {
    size_t at = 0;
    for (int i = 0; i <= nth; ++i) {
        at = out.find(which + " dialog:", i ? at + 1 : 0);
        if (at == std::string::npos) return "(none)";
    }
    size_t start = out.find("  default: \"", at);
    if (start == std::string::npos) return "(none)";
    start += 12;
    return out.substr(start, out.find("\"\n", start) - start);
}

// Every file and folder under dir (DOS, ending in a backslash), by name
// relative to it, folders ending in a backslash.
void list_tree(const std::string &dir, const std::string &prefix, std::vector<std::string> *all) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((dir + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        bool folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        all->push_back(prefix + name + (folder ? "\\" : ""));
        if (folder) list_tree(dir + name + "\\", prefix + name + "\\", all);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

const std::string one_take =
    session({video_object(0, 0, 9, take, "0.000")}, {video(take, 30, 1, 1000)});

class VarskPaths : public ScriptExport {
public:
    // varsk.aux2 on a session through host (hostsim2.exe, or
    // hostsim2_utf8.exe, whose process code page is UTF-8).
    HostsimResult varsk(const std::string &session_text, std::vector<std::string> options,
                        const std::string &host = "hostsim2.exe") {
        put("session.json", session_text);
        options.push_back(plugin("varsk.aux2"));
        options.push_back("session.json");
        return run_program(dos_path(HOSTSIM_DIR "/" + host), dir, options);
    }
    // The UTF-8 path argument of a file of the test's folder.
    std::string at(const std::string &name) { return path_argument(dir + name); }
    std::string folder(const std::string &name) {
        EXPECT_TRUE(make_directory(dir + name)) << name;
        return name;
    }
};

struct CodePageCase {
    const char *name;
    const char *host;
    const char *template_name, *script_name;  // UTF-8
};

// AviSynth reads the script in the system's code page (932 here), also
// when the host process runs in UTF-8: the script holds the 932 bytes,
// each piece cut at its separator though a trail byte is 0x5C (表), and
// files with Japanese names are found and written by their wide names.
TEST_F(VarskPaths, ScriptPathsAreInTheSystemCodePageWhateverTheHostRunsIn) {
    const std::string source = "C:\\cap\\録画表.ts";
    const CodePageCase cases[] = {
        {"UTF-8 host, Japanese source", "hostsim2_utf8.exe", "template.txt", "out.avs"},
        {"UTF-8 host, Japanese names", "hostsim2_utf8.exe", "雛形表.txt", "出力表.avs"},
        {"code page 932 host, Japanese names", "hostsim2.exe", "雛形表.txt", "出力表.avs"},
    };
    for (const CodePageCase &c : cases) {
        std::string template_name = cp932(c.template_name), script_name = cp932(c.script_name);
        put(template_name, "V=%V|U=%U|v=%v|u=%u\r\nS=%S|R=%R|s=%s|r=%r\r\n%T\r\n");
        HostsimResult r = varsk(session({video_object(0, 0, 9, source, "1.000")},
                                        {video(source, 30, 1, 1000)}),
                                {"--open", c.template_name, "--save", c.script_name,
                                 "--app-data", "data"},
                                c.host);
        ASSERT_EQ(no_box, r.status) << c.name << "\n" << r.out << r.err;
        std::string base = cp932(c.script_name);
        base = base.substr(0, base.size() - 4);
        EXPECT_EQ(cp932("V=C:\\cap\\録画表.ts|U=C:\\cap\\|v=録画表.ts|u=録画表\r\n") + "S=" + dir +
                      script_name + "|R=" + dir + "|s=" + script_name + "|r=" + base +
                      "\r\nTrim(30,39)\r\n\r\n",
                  file(script_name))
            << c.name;
        EXPECT_EQ("input_file=" + at(template_name) + "\r\noutput_file=" + at(script_name) +
                      "\r\n",
                  file("data\\varsk.ini"))
            << c.name;
        // The next export offers both back, the script's folder around the
        // source's base name.
        r = varsk(one_take, {"--open", "-", "--app-data", "data"}, c.host);
        EXPECT_EQ(at(template_name), dialog_default(r.out, "open")) << c.name << "\n" << r.out;
        remove((dir + "data\\varsk.ini").c_str());
    }
}

struct OddIniCase {
    const char *name;
    std::string ini;  // empty: varsk.ini is a folder
    bool template_kept, script_kept;
};

// An odd varsk.ini: the usable path is offered, an unusable one is not,
// and the export finishes and is remembered (unless varsk.ini is a folder,
// which stays one).
TEST_F(VarskPaths, OddDataFileOffersWhatItCanAndTheExportFinishes) {
    put("template.txt", "%v\r\n");
    folder("data");
    folder("prev");
    std::string input = "input_file=" + at("template.txt");
    std::string output = "output_file=" + at("prev\\ep.avs");
    std::string many_kanji;  // 600 characters, 1200 bytes in code page 932
    for (int i = 0; i < 600; ++i) many_kanji += "録";
    const OddIniCase cases[] = {
        {"a folder of that name", "", false, false},
        {"a UTF-8 byte order mark", "\xEF\xBB\xBF" + input + "\r\n" + output + "\r\n", true, true},
        {"LF-only lines", input + "\n" + output + "\n", true, true},
        {"no line end at the end", output + "\r\n" + input, true, true},
        {"invalid UTF-8", "input_file=" + at("") + "t\xFF\xFE.txt\r\n" + output + "\r\n",
         false, true},
        {"an over-long value",
         input + "\r\noutput_file=C:\\" + std::string(1100, 'a') + "\r\n", true, false},
        {"a value over 1023 bytes in the code page",
         input + "\r\noutput_file=C:\\" + many_kanji + ".avs\r\n", true, false},
        {"a value outside the code page",
         input + "\r\n" + "output_file=C:\\caf\xC3\xA9\\ep.avs\r\n", true, false},
    };
    for (const OddIniCase &c : cases) {
        if (c.ini.empty())
            folder("data\\varsk.ini");
        else
            put("data\\varsk.ini", c.ini);
        HostsimResult r = varsk(one_take, {"--open", "template.txt", "--save", "out.avs",
                                           "--app-data", "data"});
        EXPECT_EQ(no_box, r.status) << c.name << "\n" << r.out << r.err;
        EXPECT_EQ(c.template_kept ? at("template.txt") : "", dialog_default(r.out, "open"))
            << c.name;
        EXPECT_EQ(c.script_kept ? at("prev\\take.avs") : "take.avs", dialog_default(r.out, "save"))
            << c.name;
        EXPECT_EQ("take.mp4\r\n", file("out.avs")) << c.name;
        std::vector<std::string> data;
        list_tree(dir + "data\\", "", &data);
        EXPECT_EQ(std::vector<std::string>({c.ini.empty() ? "varsk.ini\\" : "varsk.ini"}), data)
            << c.name;
        if (c.ini.empty()) {
            EXPECT_TRUE(RemoveDirectoryA((dir + "data\\varsk.ini").c_str())) << c.name;
        } else {
            EXPECT_EQ(input + "\r\noutput_file=" + at("out.avs") + "\r\n",
                      file("data\\varsk.ini"))
                << c.name;
        }
        remove((dir + "out.avs").c_str());
    }
}

// A varsk.ini that cannot be replaced stays as it was, byte for byte,
// with nothing left beside it and no box: the script is written anyway.
TEST_F(VarskPaths, DataFileThatCannotBeReplacedStaysWhole) {
    put("template.txt", "%v\r\n");
    folder("data");
    std::string old_ini = "input_file=" + at("template.txt") + "\n";
    put("data\\varsk.ini", old_ini);
    folder("data\\varsk.ini.new");
    HostsimResult r = varsk(one_take, {"--open", "template.txt", "--save", "out.avs",
                                       "--app-data", "data"});
    EXPECT_EQ(no_box, r.status) << r.out << r.err;
    EXPECT_EQ("", r.err);
    EXPECT_EQ("take.mp4\r\n", file("out.avs"));
    EXPECT_EQ(old_ini, file("data\\varsk.ini"));
    std::vector<std::string> data;
    list_tree(dir + "data\\", "", &data);
    EXPECT_EQ(std::vector<std::string>({"varsk.ini", "varsk.ini.new\\"}), data);
}

// A host with no data folder: the script is written, nothing is
// remembered and no varsk.ini appears anywhere (nor at the drive's root).
TEST_F(VarskPaths, NoDataFolderWritesTheScriptAndNoDataFile) {
    put("template.txt", "%v\r\n");
    HostsimResult r = varsk(one_take, {"--open", "template.txt", "--save", "out.avs",
                                       "--app-data", "-"});
    EXPECT_EQ(no_box, r.status) << r.out << r.err;
    EXPECT_EQ("take.mp4\r\n", file("out.avs"));
    std::vector<std::string> all;
    list_tree(dir, "", &all);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::vector<std::string>(
                  {"hostsim.err", "hostsim.out", "out.avs", "session.json", "template.txt"}),
              all);
    EXPECT_FALSE(file_exists(dir.substr(0, 2) + "\\varsk.ini"));
}

// Remembered paths whose folder is gone make Windows refuse each dialog
// before it shows; it comes again with no name and the export goes on.
TEST_F(VarskPaths, RefusedRememberedPathsAskAgainWithNoName) {
    put("template.txt", "%v\r\n");
    folder("data");
    put("data\\varsk.ini", "input_file=" + at("gone\\template.txt") + "\r\noutput_file=" +
                                at("gone\\prev.avs") + "\r\n");
    HostsimResult r = varsk(one_take, {"--open", "template.txt", "--save", "out.avs",
                                       "--app-data", "data"});
    EXPECT_EQ(no_box, r.status) << r.out << r.err;
    EXPECT_NE(std::string::npos, r.out.find("  refused: FNERR_INVALIDFILENAME")) << r.out;
    EXPECT_EQ(at("gone\\template.txt"), dialog_default(r.out, "open", 0));
    EXPECT_EQ("", dialog_default(r.out, "open", 1));
    EXPECT_EQ(at("gone\\take.avs"), dialog_default(r.out, "save", 0));
    EXPECT_EQ("", dialog_default(r.out, "save", 1));
    EXPECT_EQ("take.mp4\r\n", file("out.avs"));
}

// One existing video file under two spellings is one source: the objects
// join into one Trim list; another file still counts as another.
TEST_F(VarskPaths, TwoSpellingsOfOneFileAreOneSource) {
    std::string name = put("A Long Take Name.mp4", "not a video");
    char short_name[1024];
    ASSERT_NE(0u, GetShortPathNameA((dir + name).c_str(), short_name, sizeof short_name));
    std::string whole = at(name);
    std::string forward = whole;
    for (char &c : forward)
        if (c == '\\') c = '/';
    std::string upper = whole;
    for (char &c : upper) c = (char)toupper((unsigned char)c);
    std::string dotted = whole.substr(0, whole.rfind('\\')) + "\\.\\" + name;
    struct {
        const char *name;
        std::string second;
        const char *clipboard;  // null: the box about two files
    } cases[] = {
        {"its short name", path_argument(short_name), "Trim(0,9)++Trim(0,9)\n"},
        {"forward slashes", forward, "Trim(0,9)++Trim(0,9)\n"},
        {"upper case", upper, "Trim(0,9)++Trim(0,9)\n"},
        {"a .\\ inside", dotted, "Trim(0,9)++Trim(0,9)\n"},
        {"another file", at(put("other.mp4", "another")), nullptr},
    };
    for (const auto &c : cases) {
        ASSERT_NE(whole, c.second) << c.name;
        HostsimResult r = trim(session(
            {video_object(0, 0, 9, whole, "0.000"), video_object(0, 10, 19, c.second, "0.000")},
            {video(whole, 30, 1, 1000), video(c.second, 30, 1, 1000)}));
        if (c.clipboard) {
            EXPECT_EQ(no_box, r.status) << c.name << "\n" << r.out << r.err;
            EXPECT_EQ(c.clipboard, file("trim.txt")) << c.name;
        } else {
            EXPECT_EQ("box Tindrel: 複数のファイルが連結されています\n", r.err) << c.name;
        }
        remove((dir + "trim.txt").c_str());
    }
}

struct WayOutCase {
    const char *name;
    std::string session;
    std::string open, save;  // dialog answers
    const char *box;         // stderr; "" for none
};

// Every way out of the export before the script: no script, varsk.ini as
// it was, and the expected box or none.
TEST_F(VarskPaths, EachWayOutLeavesNoScriptAndTheDataFileAsItWas) {
    put("template.txt", "%v\r\n");
    folder("data");
    const std::string ini = "input_file=" + at("template.txt") + "\r\noutput_file=" +
                            at("prev.avs") + "\r\n";
    const std::string long_source = "C:\\" + std::string(1100, 'a') + ".ts";
    std::string wide_long;  // 600 characters, 1200 bytes in code page 932
    for (int i = 0; i < 600; ++i) wide_long += (i == 300 ? "\\録" : "録");
    const WayOutCase cases[] = {
        {"the open dialog cancelled", one_take, "-", "out.avs", ""},
        {"the save dialog cancelled", one_take, "template.txt", "-", ""},
        {"the template missing", one_take, "missing.txt", "out.avs",
         "box Varsk: テンプレートファイルを開けませんでした\n"},
        {"a template path outside the code page", one_take, "café.txt", "out.avs",
         "box Varsk: パスにシステムの文字コードで表せない文字があります\n"},
        {"a script path outside the code page", one_take, "template.txt", "café.avs",
         "box Varsk: パスにシステムの文字コードで表せない文字があります\n"},
        {"a script path over 1023 bytes", one_take, "template.txt", wide_long + ".avs",
         "box Varsk: パスがシステムの文字コードで 1023 バイトを超えています\n"},
        {"a source path over 1023 bytes",
         session({video_object(0, 0, 9, long_source, "0.000")}, {video(long_source, 30, 1, 1000)}),
         "template.txt", "out.avs",
         "box Varsk: パスがシステムの文字コードで 1023 バイトを超えています\n"},
        {"the script's folder missing", one_take, "template.txt", "missing\\out.avs",
         "box Varsk: スクリプトファイルを作成できませんでした\n"},
        {"no object at the first frame",
         session({video_object(0, 10, 19, take, "0.000")}, {video(take, 30, 1, 1000)}, "0,19"),
         "template.txt", "out.avs",
         "box Varsk: フレーム 1 に動画ファイルのオブジェクトがありません\n"},
    };
    for (const WayOutCase &c : cases) {
        put("data\\varsk.ini", ini);
        HostsimResult r =
            varsk(c.session, {"--open", c.open, "--save", c.save, "--app-data", "data"});
        EXPECT_EQ(*c.box ? boxes : no_box, r.status) << c.name << "\n" << r.out << r.err;
        EXPECT_EQ(c.box, r.err) << c.name;
        EXPECT_EQ(ini, file("data\\varsk.ini")) << c.name;
        std::vector<std::string> all;
        list_tree(dir, "", &all);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(std::vector<std::string>({"data\\", "data\\varsk.ini", "hostsim.err",
                                            "hostsim.out", "session.json", "template.txt"}),
                  all)
            << c.name;
    }
}

}  // namespace
