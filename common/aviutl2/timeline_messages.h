// How an AviUtl2 plug-in of ours tells the user why an export cannot be
// made. The texts are the same for both plug-ins but for the caption and
// the mixed-sources text, which each keeps with its 1.x texts.
#ifndef COMMON_AVIUTL2_TIMELINE_MESSAGES_H
#define COMMON_AVIUTL2_TIMELINE_MESSAGES_H

#include <stddef.h>

#include "common/aviutl2/timeline_read.h"

// What a plug-in says in its own words; texts in code page 932.
struct TIMELINE_MESSAGES {
    const char *caption;
    const char *mixed_sources;  // the range's frames show another file
};

// The text of the rule's outcome read->result, formatted into text
// (text_bytes bytes, at least 1024: wsprintfA's bound). The frame a
// refusal concerns is shown 1-based, the unreadable item by its name.
// TIMELINE_DONE gives the no-memory text: after the rule, only memory can
// have failed.
void timeline_refusal_text(const TIMELINE_MESSAGES *messages, const TIMELINE_READ *read,
                           char *text, size_t text_bytes);

#endif
