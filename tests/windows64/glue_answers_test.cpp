// The AviUtl2 glue against what a host can give, end to end under hostsim2:
// how many services an export asks for as the timeline grows (counted,
// never timed), and what each plug-in answers a host that gives no edit
// handle, no cache, a find_object answer that does not move on, or no
// memory.
#include <gtest/gtest.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/host_seconds.h"
#include "tests/windows64/aviutl2_fixture.h"

namespace {

typedef std::map<std::string, long long> Counts;

// hostsim2's --counts file: "NAME COUNT" lines, the name possibly with
// blanks.
Counts counts_of(const std::string &text) {
    Counts counts;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        size_t blank = line.rfind(' ');
        if (blank != std::string::npos)
            counts[line.substr(0, blank)] = atoll(line.c_str() + blank + 1);
        at = end + 1;
    }
    return counts;
}

// What hostsim2 stands in for that is the system's, not the host's.
bool system_call(const std::string &name) {
    return name.rfind("CreateFile", 0) == 0 || name == "malloc" || name == "calloc" ||
           name == "realloc" || name == "allocations refused";
}

int occurrences(const std::string &text, const std::string &part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The typical edit: one 3-hour recording at 29.97 fps (323,676 frames) cut
// into pieces, each keeping 24 frames and dropping the 8 after them.
const int rate = 30000, scale = 1001, recording_frames = 323676;
const int kept = 24, dropped = 8;

// The first `pieces` pieces on layer 0, one after another, the i-th
// naming files[i % files.size()]; the scene at the recording's rate.
std::string cut_recording(int pieces, const std::vector<std::string> &files,
                          const std::vector<std::string> &videos) {
    std::string text = "{\"scene\": {\"rate\": 30000, \"scale\": 1001}, \"objects\": [";
    for (int i = 0; i < pieces; ++i) {
        int64_t base = (int64_t)i * (kept + dropped);
        text += (i ? ", " : "") + video_object(0, i * kept, i * kept + kept - 1,
                                               files[(size_t)i % files.size()],
                                               host_seconds_text(base * scale, rate));
    }
    text += "], \"videos\": [";
    for (size_t i = 0; i < videos.size(); ++i) text += (i ? ", " : "") + videos[i];
    return text + "]}";
}

class GlueAnswers : public ScriptExport {
public:
    // tindrel.aux2 with its calls counted.
    HostsimResult counted_trim(const std::string &session_text) {
        remove((dir + "counts.txt").c_str());
        remove((dir + "trim.txt").c_str());
        return trim(session_text, {"--counts", "counts.txt"});
    }
    Counts counts() { return counts_of(file("counts.txt")); }

    // No file look and no video info while the host's lock is held.
    void expect_nothing_in_section(const Counts &counts, const std::string &name) {
        for (const auto &call : counts)
            EXPECT_EQ(std::string::npos, call.first.find("inside a read section"))
                << name << ": " << call.first << " " << call.second;
    }
};

// The whole export through the host: every service it calls is a fixed
// number of calls plus the same number per piece (N and 2N pieces, the
// larger the typical edit of 10,000), one video-info call and one file
// look for the one file, none of them inside the read section.
TEST_F(GlueAnswers, TypicalEditAsksTheHostInProportionToItsPieces) {
    std::string live = path_argument(dir + put("live.ts", "not a video"));
    const int n = 5000;
    Counts at[2];
    const std::string info = video(live, rate, scale, recording_frames);
    for (int k = 0; k < 2; ++k) {
        int pieces = n * (k + 1);
        HostsimResult r = counted_trim(cut_recording(pieces, {live}, {info}));
        ASSERT_EQ(no_box, r.status) << pieces << "\n" << r.out << r.err;
        std::string list = file("trim.txt");
        EXPECT_EQ(0u, list.rfind("Trim(0,23)++Trim(32,55)++", 0)) << list.substr(0, 100);
        EXPECT_EQ(pieces, occurrences(list, "Trim(")) << pieces;
        at[k] = counts();
        EXPECT_EQ(1, at[k]["call_read_section_param"]) << pieces;
        EXPECT_EQ(1, at[k]["get_video_file_info"]) << pieces;
        EXPECT_EQ(1, at[k]["CreateFileW"]) << pieces;
        expect_nothing_in_section(at[k], std::to_string(pieces));
    }
    long long per_piece = 0;
    for (const auto &call : at[1]) {
        if (system_call(call.first)) continue;
        long long slope = call.second - at[0][call.first];
        long long fixed = at[0][call.first] - slope;
        EXPECT_EQ(0, slope % n) << call.first << ": " << at[0][call.first] << " then "
                                << call.second;
        EXPECT_TRUE(fixed >= 0 && fixed <= 4) << call.first << ": " << at[0][call.first]
                                              << " then " << call.second;
        per_piece += slope / n;
    }
    // The walk and the items of one piece: a handful of calls, never more.
    EXPECT_GE(per_piece, 1);
    EXPECT_LE(per_piece, 10);
}

struct FilesCase {
    const char *name;
    std::vector<std::string> files;   // the pieces name them in turn
    std::vector<std::string> videos;  // what the cache knows
    const char *box;                  // stderr; null: the list is on the clipboard
    int looks;                        // CreateFileW calls: one per distinct name
    int infos;                        // get_video_file_info calls: one per distinct file
};

// Many pieces naming a few files: the files are looked at once per
// distinct name, and the cache asked once per distinct file, however many
// pieces name them; two spellings of one file are one source.
TEST_F(GlueAnswers, FilesAreLookedAtOncePerDistinctName) {
    std::string live = path_argument(dir + put("live.ts", "not a video"));
    std::string dotted = path_argument(dir + ".\\live.ts");  // the same file
    std::string a = path_argument(dir + put("a.ts", "a"));
    std::string b = path_argument(dir + put("b.ts", "b"));
    std::string missing = "C:\\cap\\missing.ts", missing_upper = "C:\\CAP\\MISSING.TS";
    auto info = [](const std::string &file) {
        return video(file, rate, scale, recording_frames);
    };
    const FilesCase cases[] = {
        {"two spellings of one file", {live, dotted}, {info(live), info(dotted)}, nullptr, 2, 1},
        {"three files", {live, a, b}, {info(live), info(a), info(b)},
         "box Tindrel: 複数のファイルが連結されています\n", 3, 3},
        {"a file that is not there, in two letter cases", {missing, missing_upper},
         {info(missing)}, nullptr, 2, 1},
    };
    const int pieces = 300;
    for (const FilesCase &c : cases) {
        HostsimResult r = counted_trim(cut_recording(pieces, c.files, c.videos));
        if (c.box) {
            EXPECT_EQ(boxes, r.status) << c.name << "\n" << r.out << r.err;
            EXPECT_EQ(c.box, r.err) << c.name;
            EXPECT_FALSE(exists("trim.txt")) << c.name;
        } else {
            EXPECT_EQ(no_box, r.status) << c.name << "\n" << r.out << r.err;
            EXPECT_EQ(pieces, occurrences(file("trim.txt"), "Trim(")) << c.name;
        }
        Counts counts = this->counts();
        EXPECT_EQ(c.looks, counts["CreateFileW"]) << c.name;
        EXPECT_EQ(c.infos, counts["get_video_file_info"]) << c.name;
        expect_nothing_in_section(counts, c.name);
    }
}

struct AnswerCase {
    const char *name;
    std::string extra;     // the session fields that give the answer
    const char *box_text;  // both plug-ins' box, after the caption
    bool script_written;   // varsk.aux2 writes the script around an unfilled %T
};

// What a host can fail to give: each plug-in shows its box (exact text)
// and puts nothing on the clipboard; varsk.aux2 writes no script and
// remembers no paths, except where the rule itself refuses (no video info
// without the cache): then, as for every refusal of the rule, the script
// is written and its %T left empty.
TEST_F(GlueAnswers, EachPluginAnswersWhatTheHostCannotGive) {
    put("template.txt", script_template);
    const AnswerCase cases[] = {
        {"no edit handle", "\"edit_handle\": false, ",
         "AviUtl2 からタイムラインを読み取れませんでした", false},
        {"no cache", "\"cache\": false, ",
         "フレーム 1 の動画ファイルのフレームレートを取得できません", true},
        {"a find_object answer that does not move on", "\"find_object_stuck\": true, ",
         "AviUtl2 からタイムラインを読み取れませんでした", false},
        {"no memory", "\"allocations\": 0, ", "メモリ確保に失敗しました", false},
    };
    for (const AnswerCase &c : cases) {
        std::string text = session({video_object(0, 0, 9, take, "0.000"),
                                    video_object(0, 10, 19, take, "1.000")},
                                   {video(take, 30, 1, 1000)}, "", c.extra);
        HostsimResult r = counted_trim(text);
        EXPECT_EQ(boxes, r.status) << c.name << "\n" << r.out << r.err;
        EXPECT_EQ(std::string("box Tindrel: ") + c.box_text + "\n", r.err) << c.name;
        EXPECT_FALSE(exists("trim.txt")) << c.name << ": the clipboard was written";
        // The guard ends the walk at the first answer that goes back.
        if (c.extra.find("stuck") != std::string::npos) {
            EXPECT_EQ(2, counts()["find_object"]);
        }

        remove((dir + "out.avs").c_str());
        r = script(text, "out.avs");
        EXPECT_EQ(boxes, r.status) << c.name << "\n" << r.out << r.err;
        EXPECT_EQ(std::string("box Varsk: ") + c.box_text + "\n", r.err) << c.name;
        EXPECT_EQ(c.script_written, exists("out.avs")) << c.name;
        EXPECT_EQ(c.script_written, exists("data\\varsk.ini")) << c.name;
        remove((dir + "data\\varsk.ini").c_str());
    }
}

// Memory that runs out at any allocation of the export: tindrel.aux2 shows
// the no-memory box and leaves the clipboard alone, until the budget lets
// the export finish with the whole list.
TEST_F(GlueAnswers, TrimExportOutOfMemoryAtEveryAllocation) {
    std::string objects = session({video_object(0, 0, 9, take, "0.000"),
                                   video_object(1, 10, 19, take, "1.000")},
                                  {video(take, 30, 1, 1000)}, "", "\"allocations\": BUDGET, ");
    bool finished = false;
    for (int budget = 0; budget < 100 && !finished; ++budget) {
        std::string text = objects;
        text.replace(text.find("BUDGET"), 6, std::to_string(budget));
        HostsimResult r = counted_trim(text);
        finished = counts()["allocations refused"] == 0;
        if (finished) {
            EXPECT_EQ(no_box, r.status) << budget << "\n" << r.out << r.err;
            EXPECT_EQ("Trim(0,9)++Trim(30,39)\n", file("trim.txt")) << budget;
        } else {
            EXPECT_EQ(boxes, r.status) << budget << "\n" << r.out << r.err;
            EXPECT_EQ("box Tindrel: メモリ確保に失敗しました\n", r.err) << budget;
            EXPECT_FALSE(exists("trim.txt")) << budget;
        }
    }
    EXPECT_TRUE(finished);
}

// The same for varsk.aux2: wherever memory runs out, the box is the
// no-memory one; a script is written only whole, or (the list's own box
// shown) with its %T left empty; the paths are remembered only with a
// whole script.
TEST_F(GlueAnswers, ScriptExportOutOfMemoryAtEveryAllocation) {
    put("template.txt", "%V\r\n%T\r\n");
    std::string source = path_argument(dir + put("take.avi", "not a video"));
    std::string objects = session({video_object(0, 0, 9, source, "0.000"),
                                   video_object(1, 10, 19, source, "1.000")},
                                  {video(source, 30, 1, 1000)}, "", "\"allocations\": BUDGET, ");
    const std::string whole = source + "\r\nTrim(0,9)++Trim(30,39)\r\n\r\n";
    const std::string unfilled = source + "\r\n\r\n";
    bool finished = false;
    for (int budget = 0; budget < 100 && !finished; ++budget) {
        std::string text = objects;
        text.replace(text.find("BUDGET"), 6, std::to_string(budget));
        remove((dir + "out.avs").c_str());
        remove((dir + "data\\varsk.ini").c_str());
        put("session.json", text);
        HostsimResult r = run({"--open", "template.txt", "--save", "out.avs", "--app-data", "data",
                               "--counts", "counts.txt", plugin("varsk.aux2"), "session.json"});
        finished = counts()["allocations refused"] == 0;
        ASSERT_TRUE(r.status == no_box || r.status == boxes) << budget << "\n" << r.out << r.err;
        if (r.status == boxes) {
            EXPECT_EQ("box Varsk: メモリ確保に失敗しました\n", r.err) << budget;
        }
        if (exists("out.avs")) {
            EXPECT_EQ(r.status == no_box ? whole : unfilled, file("out.avs")) << budget;
        }
        if (exists("data\\varsk.ini")) {
            EXPECT_TRUE(exists("out.avs")) << budget;
        }
        if (finished) {
            EXPECT_EQ(no_box, r.status) << budget;
            EXPECT_TRUE(exists("data\\varsk.ini")) << budget;
        }
    }
    EXPECT_TRUE(finished);
}

}  // namespace
