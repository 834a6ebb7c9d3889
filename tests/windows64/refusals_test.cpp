// Every refusal end to end, in both plug-ins: one session per refusal of
// the timeline rule, and each way the timeline cannot be read (the read
// section refused while the host writes a file, no edit handle, a
// find_object that does not move on, no memory), each run through
// tindrel.aux2 and varsk.aux2 in Japanese and in English (hostsim2
// --language with the package's English.aul2). Each gives its own box
// text, frame and item, and the same warning in the host's log. Then the English export's other boxes and its dialogs, with
// no Japanese character left, and how hostsim2 reads a language file.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/windows64/aviutl2_fixture.h"

namespace {

// A video-file object over frames start..end of layer with the usual items
// (take at 0.000, speed 100, no loop) but for those given: a value replaces
// the usual one, or adds the item; an empty value leaves the item out.
std::string object_with(int layer, int start, int end,
                        std::vector<std::pair<std::string, std::string>> given = {}) {
    std::vector<std::pair<std::string, std::string>> items = {
        {"ファイル", take}, {"再生位置", "0.000"}, {"再生速度", "100.00"}, {"ループ再生", "0"}};
    for (const auto &item : given) {
        bool replaced = false;
        for (auto &usual : items)
            if (usual.first == item.first) {
                usual.second = item.second;
                replaced = true;
            }
        if (!replaced) items.push_back(item);
    }
    std::string text;
    for (const auto &item : items)
        if (!item.second.empty())
            text += (text.empty() ? "" : ", ") + json_string(item.first) + ": " +
                    json_string(item.second);
    return "{\"layer\": " + std::to_string(layer) + ", \"start\": " + std::to_string(start) +
           ", \"end\": " + std::to_string(end) + ", \"effects\": [{\"name\": \"動画ファイル\", " +
           "\"items\": {" + text + "}}, {\"name\": \"映像再生\", \"items\": {}}]}";
}

// A time control object (時間制御(オブジェクト)) over frames start..end.
std::string time_control(int layer, int start, int end) {
    return "{\"layer\": " + std::to_string(layer) + ", \"start\": " + std::to_string(start) +
           ", \"end\": " + std::to_string(end) +
           ", \"effects\": [{\"name\": \"時間制御(オブジェクト)\", \"items\": {}}]}";
}

const std::string take_info = video(take, 30, 1, 1000);

struct Refusal {
    const char *name;
    std::string session;
    const char *japanese;  // the box's text (varsk.aux2's: mixed_full_stop added)
    const char *english;
    const char *log;       // the warning in the host's log
    bool mixed = false;    // varsk.aux2 ends the text with its full stop
};

const Refusal refusals[] = {
    // hostsim2 gives an empty timeline frame_max 0, as for one object at
    // frame 0: its frame 1 has no object (and varsk.aux2 no source video,
    // so it tells before any dialog).
    {"an empty timeline", session({}, {}), "フレーム 1 に動画ファイルのオブジェクトがありません",
     "There is no video file object at frame 1",
     "refused at frame 1: a video file object must cover every frame"},
    {"a gap",
     session({object_with(0, 0, 9), object_with(0, 20, 29, {{"再生位置", "1.000"}})}, {take_info}),
     "フレーム 11 に動画ファイルのオブジェクトがありません",
     "There is no video file object at frame 11",
     "refused at frame 11: a video file object must cover every frame"},
    {"an overlap", session({object_with(0, 0, 9), object_with(1, 5, 14)}, {take_info}),
     "フレーム 6 に動画ファイルのオブジェクトが重なっています",
     "Video file objects overlap at frame 6",
     "refused at frame 6: only one video file object may cover a frame; the object on layer 1, "
     "frames 1-10; the other on layer 2, frames 6-15"},
    {"no speed item", session({object_with(2, 0, 9, {{"再生速度", ""}})}, {take_info}),
     "フレーム 1 の動画ファイルの「再生速度」を読み取れません",
     "At frame 1, the video file's \"Playback speed\" cannot be read",
     "refused at frame 1: the item must be there in the host's form; the object on layer 3, "
     "frames 1-10, playback speed not given"},
    {"speed 50", session({object_with(0, 0, 9, {{"再生速度", "50.00"}})}, {take_info}),
     "フレーム 1 の動画ファイルの再生速度が 100 ではありません",
     "The playback speed of the video file at frame 1 is not 100",
     "refused at frame 1: the playback speed must be 100; the object on layer 1, frames 1-10, "
     "playback speed \"50.00\""},
    {"loop", session({object_with(0, 0, 9), object_with(0, 10, 19, {{"ループ再生", "1"}})},
                     {take_info}),
     "フレーム 11 の動画ファイルがループ再生になっています",
     "The video file at frame 11 is set to loop",
     "refused at frame 11: loop playback must be off; the object on layer 1, frames 11-20, "
     "loop playback \"1\""},
    {"a moving position",
     session({object_with(0, 0, 9, {{"再生位置", "1.000,2.000,直線移動,0"}})}, {take_info}),
     "フレーム 1 の動画ファイルの再生位置が移動しています",
     "The playback position of the video file at frame 1 moves",
     "refused at frame 1: the playback position must not move; the object on layer 1, "
     "frames 1-10, playback position \"1.000,2.000,直線移動,0\""},
    {"a path variable", session({object_with(0, 0, 9, {{"ファイル", "%AppData%\\take.mp4"}})}, {}),
     "フレーム 1 の動画ファイルのパスにパス変数が使われています",
     "The path of the video file at frame 1 uses a path variable",
     "refused at frame 1: the path must not use a path variable; the object on layer 1, "
     "frames 1-10, file \"%AppData%\\take.mp4\""},
    {"a relative path", session({object_with(0, 0, 9, {{"ファイル", "cap\\take.mp4"}})}, {}),
     "フレーム 1 の動画ファイルのパスが絶対パスではありません",
     "The path of the video file at frame 1 is not an absolute path",
     "refused at frame 1: the path must be absolute; the object on layer 1, frames 1-10, "
     "file \"cap\\take.mp4\""},
    {"no video info", session({object_with(0, 0, 9)}, {}),
     "フレーム 1 の動画ファイルのフレームレートを取得できません",
     "Cannot get the frame rate of the video file at frame 1",
     "refused at frame 1: the host must tell the file's frame rate; the object on layer 1, "
     "frames 1-10"},
    {"another frame rate", session({object_with(0, 0, 9)}, {video(take, 30000, 1001, 1000)}),
     "フレーム 1 の動画ファイルのフレームレートがシーンと異なります",
     "The frame rate of the video file at frame 1 differs from the scene's",
     "refused at frame 1: the file's frame rate must be the scene's; the object on layer 1, "
     "frames 1-10"},
    {"between source frames", session({object_with(0, 0, 9, {{"再生位置", "0.020"}})}, {take_info}),
     "フレーム 1 の再生位置が元の動画のフレームの境目にありません",
     "The playback position at frame 1 is not on a frame boundary of the source video",
     "refused at frame 1: the playback position must be on a source frame; the object on "
     "layer 1, frames 1-10"},
    {"past the source", session({object_with(0, 0, 9)}, {video(take, 30, 1, 5)}),
     "フレーム 6 が元の動画のフレームの範囲外です",
     "Frame 6 lies outside the frames of the source video",
     "refused at frame 6: the source frame must lie in the file; the object on layer 1, "
     "frames 1-10"},
    {"two files",
     session({object_with(0, 0, 9), object_with(0, 10, 19, {{"ファイル", other}})},
             {take_info, video(other, 30, 1, 1000)}),
     "複数のファイルが連結されています", "Several files are joined",
     "refused at frame 11: every frame must show the file of the first; the object on layer 1, "
     "frames 11-20; the other on layer 1, frames 1-10",
     true},
    {"a range at another speed",
     session({object_with(0, 0, 9, {{"再生位置", "0.000,0.150,再生範囲,0"}})}, {take_info}),
     "フレーム 1 の動画ファイルの再生範囲が等速で再生されません",
     "The playback range of the video file at frame 1 does not play at normal speed",
     "refused at frame 1: the playback range must play at speed 100; the object on layer 1, "
     "frames 1-10, playback position \"0.000,0.150,再生範囲,0\""},
    {"a time control object", session({time_control(0, 5, 9), object_with(1, 0, 9)}, {take_info}),
     "フレーム 6 に時間制御オブジェクトがかかっています",
     "A time control object covers frame 6",
     "refused at frame 6: no time control object may cover the range; the object on layer 1, "
     "frames 6-10"},
    {"another track", session({object_with(0, 0, 9, {{"トラック", "1"}})}, {take_info}),
     "フレーム 1 の動画ファイルのトラックが 0 ではありません",
     "The video file at frame 1 plays a track other than 0",
     "refused at frame 1: the video track must be 0; the object on layer 1, frames 1-10, "
     "track \"1\""},
    {"an adjusted frame rate", session({object_with(0, 0, 9, {{"fps調整", "1"}})}, {take_info}),
     "フレーム 1 の動画ファイルのフレームレートが調整されています",
     "The frame rate of the video file at frame 1 is adjusted",
     "refused at frame 1: the frame rate must not be adjusted; the object on layer 1, "
     "frames 1-10, frame rate adjustment \"1\""},
    // What the host cannot give (hostsim2's failing answers).
    {"no edit handle", session({object_with(0, 0, 9)}, {take_info}, "", "\"edit_handle\": false, "),
     "AviUtl2 からタイムラインを読み取れませんでした", "Could not read the timeline from AviUtl2",
     "refused: the host gave no edit handle, or a find_object answer that does not move on"},
    {"a find_object answer that does not move on",
     session({object_with(0, 0, 9), object_with(0, 10, 19, {{"再生位置", "1.000"}})}, {take_info},
             "", "\"find_object_stuck\": true, "),
     "AviUtl2 からタイムラインを読み取れませんでした", "Could not read the timeline from AviUtl2",
     "refused: the host gave no edit handle, or a find_object answer that does not move on"},
    {"no memory", session({object_with(0, 0, 9)}, {take_info}, "", "\"allocations\": 0, "),
     "メモリ確保に失敗しました", "Out of memory",
     "refused: out of memory while reading the timeline"},
    {"the host writes a file",
     session({object_with(0, 0, 9)}, {take_info}, "", "\"writing\": true, "),
     "ファイル出力中のためタイムラインを読み取れません。出力が終わってからやり直してください",
     "The timeline cannot be read while a file is being output. Try again when the output has "
     "finished",
     "refused: the host did not let the timeline be read (a file is being written)"},
};

// Whether text (UTF-8) holds a character of Japanese writing: kana,
// CJK ideographs, their punctuation or full-width forms.
bool has_japanese(const std::string &text) {
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = (unsigned char)text[i];
        if (c < 0xE0 || c >= 0xF0 || i + 2 >= text.size()) continue;
        unsigned code = (c & 0x0Fu) << 12 | ((unsigned char)text[i + 1] & 0x3Fu) << 6 |
                        ((unsigned char)text[i + 2] & 0x3Fu);
        if ((code >= 0x3000 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF) ||
            (code >= 0xFF00 && code <= 0xFFEF))
            return true;
    }
    return false;
}

// stdout without the host's log lines, which quote the host's own texts.
std::string without_log_lines(const std::string &out) {
    std::string kept;
    size_t at = 0;
    while (at < out.size()) {
        size_t end = out.find('\n', at);
        end = end == std::string::npos ? out.size() : end + 1;
        if (out.compare(at, 4, "log ") != 0) kept += out.substr(at, end - at);
        at = end;
    }
    return kept;
}

class Refusals : public ScriptExport {
public:
    std::string language() { return path_argument(dos_path(LANGUAGE_FILE)); }

    // varsk.aux2 with a template of one "%T"; --language when english.
    HostsimResult varsk(const std::string &session_text, bool english) {
        put("template.txt", "%T\r\n");
        put("session.json", session_text);
        std::vector<std::string> arguments = {"--open", "template.txt", "--save", "out.avs",
                                              "--app-data", "data"};
        if (english) arguments.insert(arguments.end(), {"--language", language()});
        arguments.insert(arguments.end(), {plugin("varsk.aux2"), "session.json"});
        return run(arguments);
    }
};

TEST_F(Refusals, EachRefusalHasItsTextFrameItemAndLogLine) {
    for (const Refusal &c : refusals) {
        for (bool english : {false, true}) {
            std::string text = english ? c.english : c.japanese;
            std::string varsk_text = text + (c.mixed ? (english ? "." : "。") : "");
            std::string log = std::string("log warn: ") + c.log + "\n";
            std::string label = std::string(c.name) + (english ? " (English)" : "");

            std::vector<std::string> extra;
            if (english) extra = {"--language", language()};
            HostsimResult r = trim(c.session, extra);
            EXPECT_EQ(boxes, r.status) << label << "\n" << r.out << r.err;
            EXPECT_EQ("box Tindrel: " + text + "\n", r.err) << label;
            EXPECT_NE(std::string::npos, r.out.find(log)) << label << "\n" << r.out;
            EXPECT_FALSE(exists("trim.txt")) << label << ": the clipboard was written";

            r = varsk(c.session, english);
            EXPECT_EQ(boxes, r.status) << label << "\n" << r.out << r.err;
            EXPECT_EQ("box Varsk: " + varsk_text + "\n", r.err) << label;
            EXPECT_NE(std::string::npos, r.out.find(log)) << label << "\n" << r.out;
            if (english) {
                EXPECT_FALSE(has_japanese(without_log_lines(r.out) + r.err)) << label << "\n"
                                                                             << r.out << r.err;
            }
            remove((dir + "out.avs").c_str());
        }
    }
}

// A finished export logs one line, at the info level: its frames, its runs
// and its file; a run without --language, as a host that has no English
// file, keeps the Japanese texts.
TEST_F(Refusals, FinishedExportsLogTheirFramesRunsAndFile) {
    std::string text = session({object_with(0, 0, 9), object_with(1, 10, 19, {{"再生位置", "1.000"}})},
                               {take_info}, "4,14");
    HostsimResult r = trim(text);
    EXPECT_EQ(no_box, r.status) << r.out << r.err;
    EXPECT_NE(std::string::npos,
              r.out.find("log info: exported frames 5-15 as 2 Trim runs of \"" + take +
                         "\" to the clipboard\n"))
        << r.out;
    EXPECT_EQ(std::string::npos, r.out.find("log warn")) << r.out;

    r = varsk(text, true);
    EXPECT_EQ(no_box, r.status) << r.out << r.err;
    EXPECT_NE(std::string::npos,
              r.out.find("log info: exported frames 5-15 as 2 Trim runs of \"" + take + "\" to \"" +
                         path_argument(dir + "out.avs") + "\"\n"))
        << r.out;
    EXPECT_EQ("Trim(4,9)++Trim(30,34)\r\n\r\n", file("out.avs"));
}

struct EnglishBox {
    const char *name;
    std::vector<std::string> arguments;  // before --language PLUGIN session.json
    std::string session;
    const char *box;                     // stderr
};

// The English export's other boxes, and both dialogs' filters: nothing
// left in Japanese.
TEST_F(Refusals, EveryOtherBoxAndBothDialogsInEnglish) {
    put("template.txt", "%T\r\n");
    std::string source = put("source.avi", "not a video");
    std::string source_path = path_argument(dir + source);
    std::string real = session({object_with(0, 0, 9, {{"ファイル", source_path}})},
                               {video(source_path, 30, 1, 1000)});
    std::string cafe = "C:\\cap\\café.mp4";  // é has no code page 932 form
    const EnglishBox cases[] = {
        {"a path outside the code page", {"--open", "template.txt", "--save", "out.avs"},
         session({object_with(0, 0, 9, {{"ファイル", cafe}})}, {video(cafe, 30, 1, 1000)}),
         "box Varsk: A path has characters that the system's code page cannot hold\n"},
        {"the script over the template", {"--open", "template.txt", "--save", "template.txt"},
         real, "box Varsk: The script cannot be written over the template\n"},
        {"the script over the source", {"--open", "template.txt", "--save", "source.avi"}, real,
         "box Varsk: The script cannot be written over the source video\n"},
        {"no template", {"--open", "missing.txt", "--save", "out.avs"}, real,
         "box Varsk: Could not open the template file\n"},
        {"no folder for the script", {"--open", "template.txt", "--save", "missing\\out.avs"},
         real, "box Varsk: Could not create the script file\n"},
        {"an old host", {"--version", "2003200"}, real,
         "box Varsk: This plug-in needs AviUtl2 2.00 beta48 or later\n"},
    };
    for (const EnglishBox &c : cases) {
        put("session.json", c.session);
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--app-data", "data", "--language", language(),
                                           plugin("varsk.aux2"), "session.json"});
        HostsimResult r = run(arguments);
        EXPECT_EQ(c.box, r.err) << c.name << "\n" << r.out;
        EXPECT_FALSE(has_japanese(r.out + r.err)) << c.name << "\n" << r.out << r.err;
    }

    put("session.json", real);
    HostsimResult r = run({"--open", "template.txt", "--save", "out.avs", "--language",
                           language(), plugin("varsk.aux2"), "session.json"});
    EXPECT_EQ(no_box, r.status) << r.out << r.err;
    EXPECT_NE(std::string::npos,
              r.out.find("open dialog: Script template (*.txt) = *.txt | All files (*.*) = *.*\n"))
        << r.out;
    EXPECT_NE(std::string::npos,
              r.out.find("save dialog: AviSynth script (*.avs) = *.avs | Batch file (*.bat) = "
                         "*.bat | All files (*.*) = *.*\n"))
        << r.out;

    put("session.json", session({}, {}));
    r = run({"--version", "2003200", "--language", language(), plugin("tindrel.aux2"),
             "session.json"});
    EXPECT_EQ("box Tindrel: This plug-in needs AviUtl2 2.00 beta48 or later\n", r.err);
}

// hostsim2 reads a language file as the host writes one (CR LF, ";"
// comments) and answers from the plug-in's own section only; a text
// without an entry stays as it is. A line it cannot read is told with its
// number.
TEST_F(Refusals, LanguageFileSectionsByPluginFileName) {
    put("language.aul2", "; test\r\n[varsk.aux2]\r\nTindrel=wrong section\r\n"
                         "[tindrel.aux2]\r\nTindrel=Trim tool\r\n");
    std::string speed = session({object_with(0, 0, 9, {{"再生速度", "50.00"}})}, {take_info});
    HostsimResult r = trim(speed, {"--language", "language.aul2"});
    EXPECT_EQ(boxes, r.status) << r.out << r.err;
    EXPECT_EQ("box Trim tool: フレーム 1 の動画ファイルの再生速度が 100 ではありません\n", r.err);

    put("language.aul2", "[tindrel.aux2]\nTindrel=Trim tool\nno equals sign\n");
    r = trim(speed, {"--language", "language.aul2"});
    EXPECT_EQ(unusable, r.status) << r.out << r.err;
    EXPECT_EQ("hostsim2: language.aul2:3: a text line is text=translation\n", r.err);
}

}  // namespace
