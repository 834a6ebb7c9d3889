// The Trim list: the AviSynth Trim calls that cut from the source video
// exactly the source frames the selection of the edited clip shows, one call
// per run of consecutive source frames, joined by "++", four to a line.
#ifndef COMMON_TRIM_LIST_H
#define COMMON_TRIM_LIST_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include "common/host.h"

// The selection's source frames, as read from the host.
struct SOURCE_FRAMES {
    int first;  // first selected frame, 0 <= first <= last
    int last;   // last selected frame, below the clip's frame count
    // last - first + 1 slots, slot k for frame first + k, each a source
    // frame number (0..16777215): the selection's frames only, however long
    // the clip. Owned by whoever got TRIM_DONE from read_source_frames;
    // released with free().
    uint32_t *video;
};

// What reading the selection came to. The reader shows nothing: each
// command tells its user in its own words.
enum TRIM_RESULT {
    TRIM_DONE,           // frames filled; the caller owns frames->video
    TRIM_NO_FRAMES,      // the clip has no frames
    TRIM_NO_SELECTION,   // the host gave no selection
    TRIM_NO_MEMORY,      // no memory for the slots
    TRIM_STATUS_FAILED,  // a selected frame's status could not be read
    TRIM_MIXED_SOURCES,  // the selection spans source files
};

// Reads the selection's source frames through fp's host services and
// checks that they all come from one source file. On anything but
// TRIM_DONE nothing is left allocated.
TRIM_RESULT read_source_frames(FILTER *fp, void *editp, SOURCE_FRAMES *frames);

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

#endif
