// The script exporter's Trim list in AviUtl2: the frames read from the
// timeline, or one box per "%T" that cannot be filled.
#include "varsk/aviutl2/trim_list_writer.h"

#include "common/aviutl2/error_box.h"
#include "common/aviutl2/host_log.h"
#include "common/aviutl2/timeline_messages.h"
#include "common/aviutl2/user_texts.h"
#include "common/trim_list.h"
#include "varsk/aviutl2/varsk_messages.h"
#include "varsk/varsk_messages.h"

void write_timeline_trim_list(void *trim, FILE *stream) {
    const TIMELINE_TRIM *timeline = (const TIMELINE_TRIM *)trim;
    if (timeline->read->result != TIMELINE_DONE) {
        wchar_t text[USER_TEXT_CHARS];
        timeline_refusal_text(&VARSK_TIMELINE_MESSAGES, timeline->read, text, USER_TEXT_CHARS);
        log_refusal(timeline->read);
        show_user_error(timeline->owner, VARSK_CAPTION, text);
        return;
    }
    SOURCE_FRAMES frames = trim_frames_of(timeline->read);
    TRIM_SINK sink = trim_stream_sink(stream);
    write_trim_list(&frames, &sink);
}
