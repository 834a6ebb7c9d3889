// The Trim list: the AviSynth Trim calls that cut from the source video
// exactly the source frames the selection of the edited clip shows, one call
// per run of consecutive source frames, joined by "++", four to a line.
#ifndef COMMON_TRIM_LIST_H
#define COMMON_TRIM_LIST_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

// The selection's source frames, as read from the host.
struct SOURCE_FRAMES {
    int first;  // first selected frame, 0 <= first <= last
    int last;   // last selected frame, below the clip's frame count
    // last - first + 1 slots, slot k for frame first + k, each a source
    // frame number (0..16777215): the selection's frames only, however long
    // the clip. Owned by whoever read them (read_source_frames of the 1.x
    // host, read_timeline of AviUtl2); released with free().
    uint32_t *video;
};

// Where write_trim_list puts the text.
enum TRIM_SINK_KIND {
    TRIM_SINK_STREAM,  // a stream open for writing (text mode: LF -> CR LF)
    TRIM_SINK_MEMORY,  // a NUL-terminated text in a caller's buffer
};

// A text in a caller's buffer, kept NUL-terminated after every piece.
struct TRIM_MEMORY_TEXT {
    char *bytes;       // capacity bytes, not owned
    size_t capacity;   // bytes that bytes can hold, NUL included; at least 1
    size_t length;     // bytes written, NUL not counted
    bool overflow;     // a piece did not fit and was dropped, with every
                       // piece after it; the text stays terminated
};

struct TRIM_SINK {
    TRIM_SINK_KIND kind;
    union {
        FILE *stream;             // the stream, not owned
        TRIM_MEMORY_TEXT memory;  // the text
    };
};

TRIM_SINK trim_stream_sink(FILE *stream);
// text must hold at least one byte; it is made empty.
TRIM_SINK trim_memory_sink(char *text, size_t capacity);

// Appends the Trim list of frames to sink. A run that is the single source
// frame 0 is written Trim(0,-1): AviSynth takes a last frame of 0 as "to the
// end of the clip".
void write_trim_list(const SOURCE_FRAMES *frames, TRIM_SINK *sink);

// The bytes write_trim_list writes for frames, NUL not counted, found from
// the runs without formatting them. 64 bits: on a 32-bit system the list of
// a long clip can pass what a size_t counts.
uint64_t trim_list_length(const SOURCE_FRAMES *frames);

// The runs of frames: the Trim calls its list holds.
uint64_t trim_run_count(const SOURCE_FRAMES *frames);

// The Trim list of frames in a heap text sized to fit it exactly, or null
// when there is no memory for it. The caller frees the text.
char *trim_list_text(const SOURCE_FRAMES *frames);

#endif
