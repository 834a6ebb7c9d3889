// How an AviUtl2 plug-in of ours tells the user why an export cannot be
// made: one text per refusal, kept by each deliverable in its messages
// file (tindrel/tindrel_messages.cpp, varsk/varsk_messages.cpp).
#ifndef COMMON_AVIUTL2_TIMELINE_MESSAGES_H
#define COMMON_AVIUTL2_TIMELINE_MESSAGES_H

#include <stddef.h>

#include "common/aviutl2/timeline_read.h"

// Texts in code page 932. A refusal text that concerns a frame holds one
// %d, the frame as the layer editor shows it (1-based); the unreadable
// item's text also holds a %s, the item's name.
struct TIMELINE_MESSAGES {
    const char *caption;
    const char *old_host;      // the host is older than the plug-in needs
    const char *read_refused;  // the host refused the read section
    const char *no_memory;
    // By TIMELINE_RESULT; null for TIMELINE_DONE.
    const char *refusal[TIMELINE_MIXED_SOURCES + 1];
    // By TIMELINE_ITEM, for TIMELINE_ITEM_UNREADABLE.
    const char *item_name[TIMELINE_ITEM_FILE + 1];
};

// The text of a refusal of the rule (read->result, not TIMELINE_DONE),
// formatted into text (text_bytes bytes, at least 1024: wsprintfA's
// bound).
void timeline_refusal_text(const TIMELINE_MESSAGES *messages, const TIMELINE_READ *read,
                           char *text, size_t text_bytes);

#endif
