// Reading a session file: the document walked field by field
// (session_fields).
#include "hostsim/session.h"

#include <stdint.h>

#include <algorithm>
#include <limits>

#include "hostsim/text_codec.h"

namespace {

using nlohmann::json;

// These bounds fit what session_frame_video packs into 32 bits: 256 sources give file ids 0 to 255
// in the top 8 bits, and source frames up to 0xFFFFFF fill the low 24.
const int max_sources = 256;                // a file id has 8 bits
const int64_t max_source_frame = 0xFFFFFF;  // a source frame has 24 bits
// Byte limits are checked on the code page 932 form, not on the UTF-8 text.
const size_t max_path_bytes = 1023;         // the host's paths, NUL apart
const size_t max_module_bytes = 255;        // a file name on Windows

// Any JSON integer within int's range; floats and integers outside it are refused by
// require_integer.
int int32(const json &value, const JsonPath &path) {
    return (int)require_integer(value, path, std::numeric_limits<int>::min(),
                                std::numeric_limits<int>::max(), "an integer");
}

// A text for the plug-in: code page 932, no NUL, at most max_bytes.
std::string host_text(const json &value, const JsonPath &path, size_t max_bytes) {
    const std::string &utf8 = require_text(value, path);
    std::string cp932;
    // Conversion is checked before length, so a text with a character that cannot be converted is
    // refused for that reason even when it is also too long.
    if (!utf8_to_cp932(utf8, &cp932))
        refuse(path, "has a character that code page 932 cannot hold exactly");
    // For example, a path of 1024 bytes in code page 932 is refused with "at most 1023", even if
    // its UTF-8 form is shorter.
    if (cp932.size() > max_bytes)
        refuse(path, "is " + std::to_string(cp932.size()) + " bytes in code page 932; at most " +
                         std::to_string(max_bytes) + " are allowed");
    return cp932;
}

void read_sources(const json &value, const JsonPath &path, Session *session) {
    require_array(value, path);
    if (value.size() > (size_t)max_sources)
        refuse(path, "has " + std::to_string(value.size()) +
                         " entries; a file id has 8 bits, so at most 256");
    // Each source keeps its position, which is its file id: the clip's "source" values index this
    // list.
    for (size_t i = 0; i < value.size(); ++i)
        session->sources.push_back(host_text(value[i], json_element(path, i), max_path_bytes));
}

int source_frame(const json &value, const JsonPath &path) {
    return (int)require_integer(value, path, 0, max_source_frame, "a source frame number");
}

void add_piece(ClipPiece piece, const JsonPath &path, Session *session) {
    // An empty "frames" list gives count 0 and adds nothing; the piece is dropped rather than kept
    // as an empty stretch.
    if (piece.count <= 0) return;
    // Written as a subtraction so the check itself cannot overflow: with frame_n at 2147483000, a
    // piece of 1000 frames is refused, since only 647 remain.
    if (piece.count > std::numeric_limits<int>::max() - session->frame_n)
        refuse(path, "makes the clip longer than 2147483647 frames");
    // start comes from the running total, so pieces lie back to back in clip order with rising
    // starts, which session_frame_video searches.
    piece.start = session->frame_n;
    session->frame_n += piece.count;
    session->clip.push_back(piece);
}

void read_clip(const json &value, const JsonPath &path, Session *session) {
    require_array(value, path);
    for (size_t i = 0; i < value.size(); ++i) {
        JsonPath at = json_element(path, i);
        const json &entry = require_object(value[i], at);
        check_fields(entry, at, {"source", "first", "last", "frames"});
        if (!entry.contains("source")) refuse(at, "needs a \"source\": the file id of its frames");
        // Checked before the range, so an empty sources list gets its own message rather than a
        // range from 0 to -1.
        if (session->sources.empty())
            refuse(json_field(at, "source"), "names a source file, but \"sources\" lists none");
        ClipPiece piece = {};
        piece.source =
            (int)require_integer(entry["source"], json_field(at, "source"), 0,
                                 (int64_t)session->sources.size() - 1, "a file id of \"sources\"");
        bool run = entry.contains("first") || entry.contains("last");
        // Both forms together, or neither, are refused here, since run and the presence of
        // "frames" must differ.
        if (run == entry.contains("frames"))
            refuse(at,
                   "needs either \"first\" and \"last\" (a run of source frames) or \"frames\" (a "
                   "list)");
        if (run) {
            // Reached when only one of the two is given, because either one sets run.
            if (!entry.contains("first") || !entry.contains("last"))
                refuse(at, "a run needs both \"first\" and \"last\"");
            piece.first = source_frame(entry["first"], json_field(at, "first"));
            int last = source_frame(entry["last"], json_field(at, "last"));
            if (last < piece.first) refuse(json_field(at, "last"), "must not be below \"first\"");
            // A run from 10 to 12 gives count 3; first equal to last gives one frame.
            piece.count = last - piece.first + 1;
        } else {
            JsonPath frames_path = json_field(at, "frames");
            const json &frames = require_array(entry["frames"], frames_path);
            if (frames.size() > (size_t)std::numeric_limits<int>::max())
                refuse(frames_path, "makes the clip longer than 2147483647 frames");
            piece.listed = true;
            // The listed frames of all pieces share one flat vector; each piece records where its
            // own frames begin in it.
            piece.list_offset = session->listed_frames.size();
            piece.count = (int)frames.size();
            for (size_t j = 0; j < frames.size(); ++j)
                session->listed_frames.push_back(
                    (uint32_t)source_frame(frames[j], json_element(frames_path, j)));
        }
        add_piece(piece, at, session);
    }
}

void read_selection(const json &value, const JsonPath &path, Session *session) {
    if (value.is_null()) return;  // get_select_frame fails
    require_object(value, path);
    check_fields(value, path, {"first", "last"});
    if (!value.contains("first") || !value.contains("last"))
        refuse(path, "needs both \"first\" and \"last\" (or null for no selection)");
    // The bounds are kept as written, in any order and even beyond the clip; only their int range
    // is checked.
    session->has_selection = true;
    session->select_first = int32(value["first"], json_field(path, "first"));
    session->select_last = int32(value["last"], json_field(path, "last"));
}

std::vector<int> int_list(const json &value, const JsonPath &path) {
    require_array(value, path);
    std::vector<int> list;
    for (size_t i = 0; i < value.size(); ++i) list.push_back(int32(value[i], json_element(path, i)));
    return list;
}

// A module file name: one name, no folder, that Windows can hold.
std::string module_name(const json &value, const JsonPath &path) {
    if (!value.is_string()) refuse(path, "must be a file name, or null for no module");
    const std::string &name = value.get_ref<const std::string &>();
    // "." and ".." are refused because they name folders, not files.
    if (name.empty() || name == "." || name == "..") refuse(path, "must be a file name");
    // Control characters below 0x20 and the characters Windows reserves in file names are refused,
    // which also rules out any folder part.
    for (unsigned char c : name)
        if (c < 0x20 || std::string("<>:\"/\\|?*").find((char)c) != std::string::npos)
            refuse(path, "must be a bare file name without a folder or any of < > : \" / \\ | ? *");
    if (name.back() == '.' || name.back() == ' ')
        refuse(path, "must not end with a dot or a blank");
    // CON, NUL, COM1, ... name devices on Windows, with any extension.
    std::string device = name.substr(0, name.find('.'));
    for (char &c : device)
        if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
    bool numbered = device.size() == 4 &&
                    (device.compare(0, 3, "COM") == 0 || device.compare(0, 3, "LPT") == 0) &&
                    device[3] >= '1' && device[3] <= '9';
    if (numbered || device == "CON" || device == "PRN" || device == "AUX" || device == "NUL")
        refuse(path, "names a device on Windows, not a file");
    // The converted result is discarded: the call only refuses names the plug-in could not read or
    // that exceed 255 bytes, and the UTF-8 name is what is returned.
    host_text(value, path, max_module_bytes);  // the plug-in reads it in code page 932
    return name;
}

void read_filters(const json &value, const JsonPath &path, Session *session) {
    require_array(value, path);
    for (size_t i = 0; i < value.size(); ++i) {
        JsonPath at = json_element(path, i);
        SessionFilter filter = {};
        // A null entry keeps its id with present false, so the ids after it keep their indexes.
        if (value[i].is_null()) {
            session->filters.push_back(filter);
            continue;
        }
        const json &entry = require_object(value[i], at);
        filter.present = true;
        if (entry.contains("self")) {
            // A self entry takes no other field, and false is refused because leaving "self" out
            // already means another filter.
            check_fields(entry, at, {"self"});
            if (!require_bool(entry["self"], json_field(at, "self")))
                refuse(json_field(at, "self"), "can only be true (leave it out for any other filter)");
            filter.self = true;
            session->filters.push_back(filter);
            continue;
        }
        // "self" is listed only so that the refusal names it; an entry holding it never reaches
        // this line.
        check_fields(entry, at, {"name", "module", "active", "flag", "track", "check", "self"});
        if (!entry.contains("name")) refuse(at, "needs a \"name\": the filter's display name");
        filter.name =
            host_text(entry["name"], json_field(at, "name"), std::numeric_limits<size_t>::max());
        // A null module counts as none: has_module stays false.
        if (entry.contains("module") && !entry["module"].is_null()) {
            filter.has_module = true;
            filter.module = module_name(entry["module"], json_field(at, "module"));
        }
        filter.active = entry.contains("active")
                            ? require_bool(entry["active"], json_field(at, "active"))
                            : true;
        if (entry.contains("flag"))  // the flag bits, written either signed or unsigned
            filter.flag = (int)(uint32_t)require_integer(entry["flag"], json_field(at, "flag"),
                                                         std::numeric_limits<int>::min(),
                                                         0xFFFFFFFFLL, "an integer");
        if (entry.contains("track")) filter.track = int_list(entry["track"], json_field(at, "track"));
        if (entry.contains("check")) filter.check = int_list(entry["check"], json_field(at, "check"));
        session->filters.push_back(filter);
    }
}

void read_fail(const json &value, const JsonPath &path, Session *session) {
    require_object(value, path);
    check_fields(
        value, path,
        {"frame_status", "source_video_number", "source_file_info", "sys_info", "ini_load"});
    if (value.contains("frame_status")) {
        session->failing_frames = int_list(value["frame_status"], json_field(path, "frame_status"));
        // Sorted once here, as Session requires; duplicates stay.
        std::sort(session->failing_frames.begin(), session->failing_frames.end());
    }
    // The table pairs each field name with its Session flag so that one loop reads all four; a
    // missing field leaves its flag false.
    struct {
        const char *name;
        bool *flag;
    } flags[] = {{"source_video_number", &session->fail_source_video_number},
                 {"source_file_info", &session->fail_source_file_info},
                 {"sys_info", &session->fail_sys_info},
                 {"ini_load", &session->fail_ini_load}};
    for (auto &f : flags)
        if (value.contains(f.name)) *f.flag = require_bool(value[f.name], json_field(path, f.name));
}

void read_session(const json &root, Session *session) {
    JsonPath top;
    require_object(root, top);
    // Unknown top-level fields are refused before any value is read, so a misspelt field is
    // reported even when the rest of the file is valid.
    check_fields(root, top, {"editing", "sources", "clip", "selection", "filters", "fail"});
    // Sources first: the clip names them by index, whatever the text's order.
    if (root.contains("editing"))
        session->editing = require_bool(root["editing"], json_field(top, "editing"));
    if (root.contains("sources")) read_sources(root["sources"], json_field(top, "sources"), session);
    if (root.contains("clip")) read_clip(root["clip"], json_field(top, "clip"), session);
    if (root.contains("selection"))
        read_selection(root["selection"], json_field(top, "selection"), session);
    if (root.contains("filters")) read_filters(root["filters"], json_field(top, "filters"), session);
    // Every top-level field is optional: an empty object gives a Session with its defaults,
    // editing true and no frames.
    if (root.contains("fail")) read_fail(root["fail"], json_field(top, "fail"), session);
}

}  // namespace

bool parse_session(const std::string &text, Session *session, SessionError *error) {
    // The session is read into a fresh local and moved out only on success, so a refused text
    // leaves *session as it was.
    Session read;
    if (!walk_session_text(
            text, [&read](const json &root) { read_session(root, &read); }, error))
        return false;
    *session = std::move(read);
    return true;
}

bool session_frame_video(const Session &session, int frame, uint32_t *video) {
    // Refusing frames outside 0 to frame_n-1 also ensures the clip is nonempty and its first piece
    // starts at 0, so after - 1 below is always a piece.
    if (frame < 0 || frame >= session.frame_n) return false;
    // The last piece that starts at or before frame.
    auto after = std::upper_bound(session.clip.begin(), session.clip.end(), frame,
                                  [](int f, const ClipPiece &piece) { return f < piece.start; });
    // upper_bound finds the first piece starting after frame, so the piece before it holds frame:
    // with pieces starting at 0 (5 frames) and 5 (3 frames), frame 6 gives the second piece at
    // offset 1.
    const ClipPiece &piece = *(after - 1);
    uint32_t offset = (uint32_t)(frame - piece.start);
    // A run adds the offset to its first frame, and a listed piece looks the frame up from its
    // list_offset; source 2 and source frame 10 then pack to 0x0200000A.
    uint32_t source_frame = piece.listed ? session.listed_frames[piece.list_offset + offset]
                                         : (uint32_t)piece.first + offset;
    *video = (uint32_t)piece.source << 24 | source_frame;
    return true;
}
