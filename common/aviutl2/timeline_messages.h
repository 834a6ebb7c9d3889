// How an AviUtl2 plug-in of ours tells the user why an export cannot be
// made. The texts are the same for both plug-ins but for the caption and
// the mixed-sources text, which each keeps with its 1.x texts.
#ifndef COMMON_AVIUTL2_TIMELINE_MESSAGES_H
#define COMMON_AVIUTL2_TIMELINE_MESSAGES_H

#include <windows.h>

#include "common/aviutl2/timeline_read.h"

// What a plug-in says in its own words; texts in code page 932.
struct TIMELINE_MESSAGES {
    const char *caption;
    const char *mixed_sources;  // the range's frames show another file
};

// The text of a result, code page 932: the key of its translation. One %d
// where it names the frame, and one %s after it where it names the item.
// TIMELINE_DONE gives the no-memory text: after the rule, only memory can
// have failed.
const char *timeline_refusal_format(TIMELINE_RESULT result, const TIMELINE_MESSAGES *messages);

// The host's name of an item, as the user sees it in the object's
// settings (code page 932; empty for none): the key of its translation.
const char *timeline_item_name(TIMELINE_ITEM item);

// The text of the rule's outcome read->result as the user reads it, into
// text (chars characters with the terminator, at least USER_TEXT_CHARS):
// the format translated first, then the frame (1-based) and the item's
// translated name filled in.
void timeline_refusal_text(const TIMELINE_MESSAGES *messages, const TIMELINE_READ *read,
                           wchar_t *text, int chars);

// Tells the user in a box, and the host's log, why the rule refused the
// export (read->result, not TIMELINE_DONE).
void show_timeline_refusal(HWND owner, const TIMELINE_MESSAGES *messages,
                           const TIMELINE_READ *read);

// The same for a timeline that could not be read at all (got: not
// TIMELINE_READ_DONE).
void show_timeline_unread(HWND owner, const TIMELINE_MESSAGES *messages,
                          TIMELINE_READ_RESULT got);

#endif
