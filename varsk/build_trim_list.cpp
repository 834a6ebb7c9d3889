// The script exporter's Trim list: straight into the script stream.
#include "varsk/build_trim_list.h"

#include <stdlib.h>

#include "common/trim_list.h"
#include "varsk/varsk_messages.h"

void build_trim_list(FILTER *fp, FILE *stream, void *editp) {
    SOURCE_FRAMES frames = {};
    if (read_source_frames(fp, editp, &VARSK_TRIM_MESSAGES, &frames) != TRIM_DONE)
        return;  // the reader has shown whatever the user must hear
    TRIM_SINK sink = trim_stream_sink(stream);
    write_trim_list(&frames, &sink);
    free(frames.video);
}
