// An AviUtl2 session: the scene hostsim2 plays to a plug-in, read from a
// JSON session file (see the README):
//
//     {
//       "scene": {"rate": 30, "scale": 1},
//       "range": {"start": 10, "end": 20},
//       "hidden_layers": [2],
//       "objects": [
//         {"layer": 0, "start": 0, "end": 99, "effects": [
//           {"name": "動画ファイル", "items": {"ファイル": "C:\\cap\\take2.mp4",
//            "再生位置": "0.000", "再生速度": "100.00", "ループ再生": "0"}}]}],
//       "videos": [{"file": "C:\\cap\\take2.mp4", "rate": 30, "scale": 1,
//                   "frames": 1000}],
//       "writing": false,
//       "find_object_covering": false,
//       "find_object_stuck": false,
//       "edit_handle": true,
//       "cache": true,
//       "allocations": 40
//     }
#ifndef HOSTSIM2_SESSION_H
#define HOSTSIM2_SESSION_H

#include <string>
#include <utility>
#include <vector>

#include "hostsim/session_fields.h"

// hostsim's shared code, which hostsim2 links, has a Session of its own:
// the 1.x host's edit.
namespace aviutl2 {

// One effect of an object: its kind and its items' values, UTF-8 texts as
// the host returns them.
struct SessionEffect {
    std::string name;
    std::vector<std::pair<std::string, std::string>> items;
};

struct SessionObject {
    int layer, start, end;  // 0-based; end inclusive
    std::vector<SessionEffect> effects;
};

// A video file as the host's input plug-in reads it.
struct SessionVideo {
    std::wstring file;  // as the plug-in asks for it
    int rate, scale, frames;
};

struct Session {
    int rate = 30, scale = 1;  // the scene's frame rate
    int width = 1920, height = 1080;
    bool has_range = false;
    int range_start = -1, range_end = -1;  // as the host reports them
    std::vector<int> hidden_layers;
    std::vector<SessionObject> objects;  // on each layer in frame order
    std::vector<SessionVideo> videos;
    bool writing = false;               // the host is writing a file
    bool find_object_covering = false;  // find_object also gives an object
                                        // that began before the frame
    // find_object gives a layer's first object whatever the frame: an
    // answer that does not move a walk on.
    bool find_object_stuck = false;
    bool edit_handle = true;  // create_edit_handle gives one (else null)
    bool cache = true;        // InitializeCache is called
    // How many of the plug-in's own allocations (malloc, calloc, realloc)
    // in the export succeed before every later one fails; -1: all succeed.
    long long allocations = -1;
    int frame_max = 0, layer_max = 0;   // from the objects, as the host keeps them
};

// Reads a session from the text of a session file.
bool parse_session(const std::string &text, Session *session, SessionError *error);

}  // namespace aviutl2

#endif
