// The script exporter's Trim list: straight into the script stream.
#include "varsk/build_trim_list.h"

#include <stdlib.h>

#include "common/error_box.h"
#include "common/trim_list.h"
#include "varsk/varsk_messages.h"

// The box for a list that could not be made; null for the failures that
// pass silently.
static LPCSTR failure_text(TRIM_RESULT result) {
    switch (result) {
    case TRIM_STATUS_FAILED: return VARSK_STATUS_FAILED_TEXT;
    case TRIM_MIXED_SOURCES: return VARSK_MIXED_SOURCES_TEXT;
    default: return nullptr;
    }
}

void build_trim_list(FILTER *fp, FILE *stream, void *editp) {
    SOURCE_FRAMES frames = {};
    TRIM_RESULT result = read_source_frames(fp, editp, &frames);
    if (result != TRIM_DONE) {
        LPCSTR text = failure_text(result);
        if (text) show_error(nullptr, VARSK_CAPTION, text);
        return;
    }
    TRIM_SINK sink = trim_stream_sink(stream);
    write_trim_list(&frames, &sink);
    free(frames.video);
}
