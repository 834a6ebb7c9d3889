// What an AviUtl2 export writes to the host's log, when the host gave a
// LOG_HANDLE: a warning for each refusal, naming what the box cannot (the
// layer, the object's frames, the item's text as the host gave it, the
// rule), and one line for a finished export. In English, for whoever reads
// the log to find a fault, whatever the user's language; layers and
// frames are numbered from 1, as the layer editor shows them.
#ifndef COMMON_AVIUTL2_HOST_LOG_H
#define COMMON_AVIUTL2_HOST_LOG_H

#include <windows.h>

#include "common/aviutl2/timeline_read.h"

// Characters of a log line, terminator included: the host's limit.
#define LOG_LINE_CHARS 1024

// The rule's refusal read->result (not TIMELINE_DONE), at warn level.
void log_refusal(const TIMELINE_READ *read);

// A timeline that could not be read (got: not TIMELINE_READ_DONE), at
// warn level.
void log_unread(TIMELINE_READ_RESULT got);

// A finished export, at info level: the range's frames, the Trim runs and
// the source video of read, and where the list went: the script's path,
// or the clipboard when script is null. A read the rule refused (a script
// written without its Trim list) says so instead of the frames.
void log_export(const TIMELINE_READ *read, LPCWSTR script);

#endif
