// A session: the state of the host's edit that hostsim plays to a plug-in,
// read from a JSON session file (see the README).
#ifndef HOSTSIM_SESSION_H
#define HOSTSIM_SESSION_H

#include <stdint.h>

#include <string>
#include <vector>

#include "hostsim/session_fields.h"

// A stretch of the edited clip from one source file: either a run of
// consecutive source frames or an explicit list of them.
struct ClipPiece {
    int start;           // clip frame number of the piece's first frame
    int count;           // frames in the piece, above 0
    int source;          // file id: index into Session.sources
    bool listed;         // true: frames listed; false: a run
    int first;           // run: source frame of the first frame
    size_t list_offset;  // listed: index of its first frame in
                         // Session.listed_frames
};

// One filter id of the host.
struct SessionFilter {
    bool present;        // false: get_filterp gives none for this id
    bool self;           // the plug-in's own FILTER stands at this id
    std::string name;    // code page 932
    bool has_module;     // false: a null dll_hinst
    std::string module;  // the module's file name, UTF-8
    bool active;
    int flag;
    std::vector<int> track, check;
};

struct Session {
    bool editing = true;
    std::vector<std::string> sources;     // code page 932; file id = index
    std::vector<ClipPiece> clip;         // in clip order, back to back
    std::vector<uint32_t> listed_frames;  // frames of the listed pieces
    int frame_n = 0;                      // frames in the clip
    bool has_selection = false;
    int select_first = 0, select_last = 0;  // as given, not clamped
    std::vector<SessionFilter> filters;    // filter id = index
    std::vector<int> failing_frames;        // sorted: get_frame_status fails
    bool fail_source_video_number = false;
    bool fail_source_file_info = false;
    bool fail_sys_info = false;
    bool fail_ini_load = false;
};

// Reads a session from the text of a session file.
bool parse_session(const std::string &text, Session *session, SessionError *error);

// The FRAME_STATUS.video of a clip frame: file id << 24 | source frame.
// False outside the clip.
bool session_frame_video(const Session &session, int frame, uint32_t *video);

#endif
