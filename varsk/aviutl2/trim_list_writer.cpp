// The script exporter's Trim list in AviUtl2: the frames read from the
// timeline, or one box per "%T" that cannot be filled.
#include "varsk/aviutl2/trim_list_writer.h"

#include "common/aviutl2/error_box.h"
#include "common/aviutl2/timeline_messages.h"
#include "varsk/varsk_messages.h"

void build_trim_list(FILTER *, FILE *stream, void *editp) {
    const VARSK2_TRIM *trim = (const VARSK2_TRIM *)editp;
    if (trim->read->result != TIMELINE_DONE) {
        char text[1024];
        timeline_refusal_text(&VARSK_TIMELINE_MESSAGES, trim->read, text, sizeof text);
        show_error2(trim->owner, VARSK_CAPTION, text);  // the script goes on without it
        return;
    }
    SOURCE_FRAMES frames = trim_frames_of(trim->read);
    TRIM_SINK sink = trim_stream_sink(stream);
    write_trim_list(&frames, &sink);
}
