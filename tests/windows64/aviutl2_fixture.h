// The shape of the AviUtl2 end-to-end tests: session files written as
// AviUtl2 would describe its scene, and hostsim2 run on them with either
// plug-in. Each test file of tests/windows64 builds its cases from these.
#ifndef TESTS_WINDOWS64_AVIUTL2_FIXTURE_H
#define TESTS_WINDOWS64_AVIUTL2_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/hostsim/hostsim_folder.h"
#include "tests/hostsim/run_hostsim.h"
#include "tests/support/test_files.h"


// Values of HostsimResult.status: no_box on success, boxes when the plug-in showed a box, unusable
// for a bad command line or session, and not_loaded.
const int no_box = 0, boxes = 1, unusable = 2, not_loaded = 3;

// Only backslash and double quote are escaped, so "C:\cap\take.mp4" becomes "C:\\cap\\take.mp4".
// Other bytes, including UTF-8, pass unchanged.
inline std::string json_string(const std::string &utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A video-file object; the items given are the host's texts.
inline std::string video_object(int layer, int start, int end, const std::string &file,
                                const std::string &position, const std::string &speed = "100.00",
                                const std::string &loop = "0") {
    // An empty speed leaves the speed item out entirely, which the "no speed item" case relies on.
    std::string items = "\"ファイル\": " + json_string(file) + ", \"再生位置\": \"" + position +
                        "\", \"ループ再生\": \"" + loop + "\"";
    if (!speed.empty()) items += ", \"再生速度\": \"" + speed + "\"";
    return "{\"layer\": " + std::to_string(layer) + ", \"start\": " + std::to_string(start) +
           ", \"end\": " + std::to_string(end) + ", \"effects\": [{\"name\": \"動画ファイル\", " +
           "\"items\": {" + items + "}}, {\"name\": \"映像再生\", \"items\": {}}]}";
}

// The rate is rate / scale, for example 30000 and 1001 for 29.97 fps.
inline std::string video(const std::string &file, int rate, int scale, int frames) {
    return "{\"file\": " + json_string(file) + ", \"rate\": " + std::to_string(rate) +
           ", \"scale\": " + std::to_string(scale) + ", \"frames\": " + std::to_string(frames) +
           "}";
}

// A 30 fps scene; range "" for none, else "start,end".
inline std::string session(const std::vector<std::string> &objects,
                           const std::vector<std::string> &videos, const std::string &range = "",
                           const std::string &extra = "") {
    std::string text = "{\"scene\": {\"rate\": 30, \"scale\": 1}, ";
    if (!range.empty()) {
        // The range is split at its comma, so "40,49" gives start 40 and end 49.
        size_t comma = range.find(',');
        text += "\"range\": {\"start\": " + range.substr(0, comma) +
                ", \"end\": " + range.substr(comma + 1) + "}, ";
    }
    // Extra fields are inserted verbatim and must end with ", ", as in "\"writing\": true, ".
    text += extra;
    text += "\"objects\": [";
    for (size_t i = 0; i < objects.size(); ++i) text += (i ? ", " : "") + objects[i];
    text += "], \"videos\": [";
    for (size_t i = 0; i < videos.size(); ++i) text += (i ? ", " : "") + videos[i];
    return text + "]}";
}

const std::string take = "C:\\cap\\take.mp4";
const std::string other = "C:\\cap\\other.mp4";

class Aviutl2Plugins : public HostsimFolder {
public:
    HostsimResult run(const std::vector<std::string> &arguments) {
        // hostsim2 runs with the fixture's folder as its working folder, so relative names such as
        // trim.txt land there.
        return run_program(dos_path(HOSTSIM_DIR "/hostsim2.exe"), dir, arguments);
    }

    // tindrel.aux2 on a session; the clipboard text lands in trim.txt.
    HostsimResult trim(const std::string &session_text,
                        std::vector<std::string> extra = std::vector<std::string>()) {
        put("session.json", session_text);
        std::vector<std::string> arguments = {"--clipboard", "trim.txt"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        // Extra options come before the plug-in and session operands, which must stay last.
        arguments.push_back(plugin("tindrel.aux2"));
        arguments.push_back("session.json");
        return run(arguments);
    }
};

inline std::string example_session(void) {
    return read_file(dos_path(EXAMPLES_DIR "/session_aviutl2.json"));
}

// A template that uses every code.
const char script_template[] =
    "V=%V U=%U v=%v u=%u\r\nS=%S R=%R s=%s r=%r\r\n%T\r\n100%% %x %%%V%\r\n";

class ScriptExport : public Aviutl2Plugins {
public:
    HostsimResult script(const std::string &session_text, const std::string &save,
                          const std::string &open = "template.txt") {
        put("session.json", session_text);
        // The "data" folder is where varsk.ini is remembered between exports.
        return run({"--open", open, "--save", save, "--app-data", "data", plugin("varsk.aux2"),
                    "session.json"});
    }
};

#endif
