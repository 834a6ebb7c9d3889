// Reading the selection's source frames and writing their Trim list.
#include "common/trim_list.h"

#include <stdint.h>
#include <stdlib.h>

#include "common/error_box.h"

static const uint32_t source_frame_mask = 0x00FFFFFF;  // low 24 bits of video
static const uint32_t source_file_mask = 0xFF000000;   // top 8 bits: the file

TRIM_RESULT read_source_frames(FILTER *fp, void *editp,
                               const TRIM_MESSAGES *messages,
                               SOURCE_FRAMES *frames) {
    EXFUNC *host = fp->exfunc;
    int n = host->get_frame_n(editp);
    if (n <= 0) return TRIM_NO_FRAMES;
    int s = 0, e = 0;
    if (!host->get_select_frame(editp, &s, &e)) return TRIM_NO_SELECTION;
    // The order matters: an end before the start shrinks to the start.
    if (s < 0) s = 0;
    if (s >= n) s = n - 1;
    if (e < 0) e = 0;
    if (e >= n) e = n - 1;
    if (s > e) e = s;

    // One slot per frame of the whole clip. On a 32-bit system the byte
    // count of a huge clip would wrap; such a clip cannot be held.
    if ((size_t)n > SIZE_MAX / sizeof(uint32_t)) return TRIM_NO_MEMORY;
    uint32_t *video = (uint32_t *)malloc((size_t)n * sizeof(uint32_t));
    if (!video) return TRIM_NO_MEMORY;
    for (int i = s; i <= e; ++i) {
        FRAME_STATUS status = {};
        if (!host->get_frame_status(editp, i, &status)) {
            show_error(messages->owner, messages->caption, messages->status_failed);
            free(video);
            return TRIM_STATUS_FAILED;
        }
        video[i] = (uint32_t)status.video;
        // Each frame against its unmasked predecessor: the whole selection
        // must carry the first frame's source file.
        if (i > s && (video[i] & source_file_mask) != (video[i - 1] & source_file_mask)) {
            show_error(messages->owner, messages->caption, messages->mixed_sources);
            free(video);
            return TRIM_MIXED_SOURCES;
        }
    }
    for (int i = s; i <= e; ++i) video[i] &= source_frame_mask;
    frames->frame_n = n;
    frames->first = s;
    frames->last = e;
    frames->video = video;
    return TRIM_DONE;
}

TRIM_SINK trim_stream_sink(FILE *stream) {
    TRIM_SINK sink = {};
    sink.kind = TRIM_SINK_STREAM;
    sink.stream = stream;
    return sink;
}

TRIM_SINK trim_memory_sink(char *text, size_t capacity) {
    TRIM_SINK sink = {};
    sink.kind = TRIM_SINK_MEMORY;
    sink.text = text;
    sink.capacity = capacity;
    text[0] = '\0';
    return sink;
}

TRIM_SINK trim_count_sink(void) {
    TRIM_SINK sink = {};
    sink.kind = TRIM_SINK_COUNT;
    return sink;
}

// Appends one piece, format with two numbers (the second may be unused).
// The memory sink formats into a piece buffer first: wsprintfA knows no
// bound, and the text must never be written past its capacity.
static void put_piece(TRIM_SINK *sink, LPCSTR format, int a, int b) {
    if (sink->kind == TRIM_SINK_STREAM) {
        fprintf(sink->stream, format, a, b);
        return;
    }
    char piece[1024];  // wsprintfA writes at most 1024 bytes
    int n = wsprintfA(piece, format, a, b);
    if (sink->kind == TRIM_SINK_COUNT) {
        if (sink->length > SIZE_MAX - (size_t)n - 1) sink->overflow = true;  // 32-bit
        sink->length += (size_t)n;
        return;
    }
    if (sink->overflow || sink->length + (size_t)n + 1 > sink->capacity) {
        sink->overflow = true;
        return;
    }
    for (int i = 0; i <= n; ++i) sink->text[sink->length + (size_t)i] = piece[i];
    sink->length += (size_t)n;
}

// The last frame of a run as Trim wants it: 0 would mean "to the end of the
// clip", so the single frame 0 is asked for as a count of one, -1.
static int run_end_argument(uint32_t last_source_frame) {
    return last_source_frame == 0 ? -1 : (int)last_source_frame;
}

void write_trim_list(const SOURCE_FRAMES *frames, TRIM_SINK *sink) {
    const uint32_t *v = frames->video;
    put_piece(sink, "Trim(%d,", (int)v[frames->first], 0);
    int joins = 0;  // runs ended on the current line
    for (int i = frames->first + 1; i <= frames->last; ++i) {
        if (v[i] == v[i - 1] + 1) continue;  // the run goes on
        if (++joins < 4) {
            put_piece(sink, "%d)++Trim(%d,", run_end_argument(v[i - 1]), (int)v[i]);
        } else {
            put_piece(sink, "%d)\n\\++Trim(%d,", run_end_argument(v[i - 1]), (int)v[i]);
            joins = 0;
        }
    }
    put_piece(sink, "%d)\n", run_end_argument(v[frames->last]), 0);
}
