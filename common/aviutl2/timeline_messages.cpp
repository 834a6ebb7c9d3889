// Formatting the rule's refusals.
#include "common/aviutl2/timeline_messages.h"

#include <limits.h>
#include <windows.h>

void timeline_refusal_text(const TIMELINE_MESSAGES *messages, const TIMELINE_READ *read,
                           char *text, size_t text_bytes) {
    text[0] = '\0';
    if (text_bytes < 1024) return;
    int result = (int)read->result;
    const char *format = result > TIMELINE_DONE && result <= TIMELINE_MIXED_SOURCES
                             ? messages->refusal[result]
                             : nullptr;
    if (!format) format = messages->no_memory;
    int64_t frame = read->frames.frame;
    int shown = frame < 0 ? 0 : frame > INT_MAX ? INT_MAX : (int)frame;
    int item = (int)read->frames.item;
    const char *item_name =
        item >= 0 && item <= TIMELINE_ITEM_FILE && messages->item_name[item]
            ? messages->item_name[item]
            : "";
    // Texts of ours: at most one %d and one %s, in that order; a text
    // without them ignores the arguments.
    wsprintfA(text, format, shown, item_name);
}
