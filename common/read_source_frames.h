// Reading the selection's source frames from the 1.x host.
#ifndef COMMON_READ_SOURCE_FRAMES_H
#define COMMON_READ_SOURCE_FRAMES_H

#include "common/host.h"
#include "common/trim_list.h"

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

#endif
