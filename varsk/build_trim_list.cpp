// The script exporter's Trim list in the 1.x host: straight into the
// script stream.
#include "varsk/build_trim_list.h"

#include <stdlib.h>

#include "common/error_box.h"
#include "common/read_source_frames.h"
#include "common/trim_list.h"
#include "varsk/varsk_messages.h"

// The box for a list that could not be made: a "%T" left empty must not
// pass unseen, or the whole source video would be encoded.
static LPCSTR failure_text(TRIM_RESULT result) {
    switch (result) {
    case TRIM_NO_FRAMES: return VARSK_NO_FRAMES_TEXT;
    case TRIM_NO_SELECTION: return VARSK_NO_SELECTION_TEXT;
    case TRIM_NO_MEMORY: return VARSK_NO_MEMORY_TEXT;
    case TRIM_STATUS_FAILED: return VARSK_STATUS_FAILED_TEXT;
    case TRIM_MIXED_SOURCES: return VARSK_MIXED_SOURCES_TEXT;
    case TRIM_DONE: break;
    }
    return nullptr;
}

void build_trim_list(void *edit, FILE *stream) {
    const EDIT_SELECTION *selection = (const EDIT_SELECTION *)edit;
    SOURCE_FRAMES frames = {};
    TRIM_RESULT result = read_source_frames(selection->fp, selection->editp, &frames);
    if (result != TRIM_DONE) {
        show_error(nullptr, VARSK_CAPTION, failure_text(result));
        return;
    }
    TRIM_SINK sink = trim_stream_sink(stream);
    write_trim_list(&frames, &sink);
    free(frames.video);
}
