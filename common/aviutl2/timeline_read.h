// What an AviUtl2 export reads from its host: the source frames of the
// range (or why there are none) and the source video's path. The objects
// are copied inside one read section; the files they name are looked at
// after it, and every dialog, box and clipboard call comes after the
// host's lock is let go.
#ifndef COMMON_AVIUTL2_TIMELINE_READ_H
#define COMMON_AVIUTL2_TIMELINE_READ_H

#include "common/aviutl2/rule/timeline_frames.h"
#include "common/trim_list.h"

enum TIMELINE_READ_RESULT {
    TIMELINE_READ_DONE,     // result and frames tell the rule's outcome
    TIMELINE_READ_REFUSED,  // the host refused the read section: it is
                            // writing a file
    // The host gave no edit handle, or a find_object answer that does not
    // move the walk on: the timeline cannot be read whole.
    TIMELINE_READ_UNANSWERED,
    TIMELINE_READ_NO_MEMORY,
};

// Where an object lies, as the host gave it: 0-based; layer -1 for none.
struct TIMELINE_PLACE {
    int layer;
    int start;
    int end;  // inclusive
};

// Owned by the export command; released with release_timeline_read.
struct TIMELINE_READ {
    TIMELINE_RESULT result;  // the rule's outcome
    TIMELINE_FRAMES frames;  // its record; frames.video owned on TIMELINE_DONE
    // The file of the object covering the range's first frame, as the
    // host names it; null when no single object does.
    wchar_t *source_file;
    // On a refusal, for the host's log: the object it concerns and the
    // other one (frames.object, frames.other_object), and the text of the
    // item it concerns exactly as the host gave it (UTF-8; null when the
    // refusal names no item or the host gave none).
    TIMELINE_PLACE object;
    TIMELINE_PLACE other_object;
    char *item_text;
};

// Reads the current scene through aviutl2_host: every shown layer from 0
// to layer_max, walked with find_object from frame 0, each video-file
// object of the range with its items; then, outside the section, each
// distinct file's video info, and the timeline rule. Call it outside any
// section.
TIMELINE_READ_RESULT read_timeline(TIMELINE_READ *read);

void release_timeline_read(TIMELINE_READ *read);

// The rule's frames as the Trim list writer takes them: the range's frames.
// Borrows read->frames.video. Only after TIMELINE_DONE.
SOURCE_FRAMES trim_frames_of(const TIMELINE_READ *read);

#endif
