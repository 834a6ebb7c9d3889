// The script exporter's Trim list in AviUtl2: the frames read from the
// timeline, or one box per "%T" that cannot be filled.
#include "varsk/aviutl2/trim_list_writer.h"

#include "common/aviutl2/timeline_messages.h"
#include "common/trim_list.h"
#include "varsk/aviutl2/varsk_messages.h"

void write_timeline_trim_list(void *trim, FILE *stream) {
    const TIMELINE_TRIM *timeline = (const TIMELINE_TRIM *)trim;
    if (timeline->read->result != TIMELINE_DONE) {
        show_timeline_refusal(timeline->owner, &VARSK_TIMELINE_MESSAGES, timeline->read);
        return;
    }
    SOURCE_FRAMES frames = trim_frames_of(timeline->read);
    TRIM_SINK sink = trim_stream_sink(stream);
    write_trim_list(&frames, &sink);
}
