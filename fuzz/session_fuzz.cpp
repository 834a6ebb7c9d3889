// hostsim's session reader over arbitrary text: it either refuses with a
// place inside the text, or gives a clip whose pieces lie back to back and
// whose every piece answers frame statuses from its own source file.
#include <stdint.h>
#include <stdlib.h>

#include <string>

#include "hostsim/session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string text((const char *)data, size);
    Session session;
    SessionError error;
    if (!parse_session(text, &session, &error)) {
        int lines = 1;
        for (char c : text) lines += c == '\n';
        if (error.line < 1 || error.line > lines || error.column < 1 || error.field.empty() ||
            error.message.empty())
            abort();
        return 0;
    }
    int next = 0;
    for (const ClipPiece &piece : session.clip) {
        if (piece.start != next || piece.count <= 0) abort();
        for (int frame : {piece.start, piece.start + piece.count - 1}) {
            uint32_t video = 0;
            if (!session_frame_video(session, frame, &video) ||
                (int)(video >> 24) != piece.source ||
                (size_t)piece.source >= session.sources.size())
                abort();
        }
        next += piece.count;
    }
    uint32_t video;
    if (next != session.frame_n || session_frame_video(session, next, &video)) abort();
    return 0;
}
