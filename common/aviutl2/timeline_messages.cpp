// The rule's refusals in words: one text per result, one name per item.
#include "common/aviutl2/timeline_messages.h"

#include <limits.h>
#include <windows.h>

#include "common/aviutl2/error_box.h"
#include "common/aviutl2/host_log.h"
#include "common/aviutl2/texts.h"
#include "common/aviutl2/user_texts.h"
#include "common/shared_texts.h"

// Every result has its case, which the compiler checks (-Wswitch).
const char *timeline_refusal_format(TIMELINE_RESULT result, const TIMELINE_MESSAGES *messages) {
    // Each result maps to a code-page-932 key that user_text translates; only
    // TIMELINE_MIXED_SOURCES takes its text from messages, so messages is read for that result
    // alone.
    switch (result) {
    case TIMELINE_DONE: return TEXT_NO_MEMORY;
    case TIMELINE_NO_FRAMES: return TEXT_NO_FRAMES;
    case TIMELINE_NO_MEMORY: return TEXT_NO_MEMORY;
    case TIMELINE_NO_OBJECT: return TEXT_NO_OBJECT;
    case TIMELINE_OVERLAP: return TEXT_OVERLAP;
    case TIMELINE_UNREADABLE_ITEM: return TEXT_UNREADABLE_ITEM;
    case TIMELINE_SPEED: return TEXT_SPEED;
    case TIMELINE_LOOP: return TEXT_LOOP;
    case TIMELINE_POSITION_MOVES: return TEXT_POSITION_MOVES;
    case TIMELINE_PATH_VARIABLE: return TEXT_PATH_VARIABLE;
    case TIMELINE_PATH_RELATIVE: return TEXT_PATH_RELATIVE;
    case TIMELINE_NO_VIDEO_INFO: return TEXT_NO_VIDEO_INFO;
    case TIMELINE_RATE_MISMATCH: return TEXT_RATE_MISMATCH;
    case TIMELINE_BETWEEN_FRAMES: return TEXT_BETWEEN_FRAMES;
    case TIMELINE_OUT_OF_SOURCE: return TEXT_OUT_OF_SOURCE;
    case TIMELINE_MIXED_SOURCES: return messages->mixed_sources;
    case TIMELINE_RANGE_SPEED: return TEXT_RANGE_SPEED;
    case TIMELINE_TIME_CONTROL: return TEXT_TIME_CONTROL;
    case TIMELINE_TRACK: return TEXT_TRACK;
    case TIMELINE_RATE_ADJUSTED: return TEXT_RATE_ADJUSTED;
    }
    return TEXT_NO_MEMORY;  // no result of the rule's
}

const char *timeline_item_name(TIMELINE_ITEM item) {
    switch (item) {
    // The empty key is never translated, because timeline_refusal_text leaves item empty when no
    // item is named.
    case TIMELINE_ITEM_NONE: return "";
    case TIMELINE_ITEM_POSITION: return "再生位置";
    case TIMELINE_ITEM_SPEED: return "再生速度";
    case TIMELINE_ITEM_LOOP: return "ループ再生";
    case TIMELINE_ITEM_FILE: return "ファイル";
    case TIMELINE_ITEM_TRACK: return "トラック";
    case TIMELINE_ITEM_RATE_ADJUSTMENT: return "fps調整";
    }
    return "";  // no item of the rule's
}

void timeline_refusal_text(const TIMELINE_MESSAGES *messages, const TIMELINE_READ *read,
                           wchar_t *text, int chars) {
    // The text is emptied first, so a buffer below USER_TEXT_CHARS still comes back terminated and
    // empty.
    text[0] = L'\0';
    if (chars < USER_TEXT_CHARS) return;
    int64_t frame = read->frames.frame;
    // fill_text takes an int, so the 64-bit frame is clamped: -5 shows as 0, and 3000000000 shows
    // as 2147483647.
    int shown = frame < 0 ? 0 : frame > INT_MAX ? INT_MAX : (int)frame;
    wchar_t format[USER_TEXT_CHARS], item[USER_TEXT_CHARS];
    // When the key cannot be converted or its translation is too long, format comes back empty,
    // and fill_text then yields an empty text.
    user_text(timeline_refusal_format(read->result, messages), format, USER_TEXT_CHARS);
    // With no item named, item stays empty, so any %s in the format is filled with nothing.
    item[0] = L'\0';
    if (read->frames.item != TIMELINE_ITEM_NONE)
        user_text(timeline_item_name(read->frames.item), item, USER_TEXT_CHARS);
    // A translation too long for the box is cut: the box still says what it can.
    fill_text(format, shown, item, text, chars);
}

void show_timeline_refusal(HWND owner, const TIMELINE_MESSAGES *messages,
                           const TIMELINE_READ *read) {
    wchar_t text[USER_TEXT_CHARS];
    // The buffer is exactly USER_TEXT_CHARS, the least timeline_refusal_text accepts; a smaller
    // one would leave the text empty.
    timeline_refusal_text(messages, read, text, USER_TEXT_CHARS);
    log_refusal(read);
    show_user_error(owner, messages->caption, text);
}

void show_timeline_unread(HWND owner, const TIMELINE_MESSAGES *messages,
                          TIMELINE_READ_RESULT got) {
    log_unread(got);
    // Only REFUSED and UNANSWERED have their own texts; TIMELINE_READ_NO_MEMORY and any other
    // value fall to the no-memory text, which is handed over as the code-page-932 key without
    // going through user_text here.
    show_error(owner, messages->caption,
               got == TIMELINE_READ_REFUSED      ? TEXT_READ_REFUSED
               : got == TIMELINE_READ_UNANSWERED ? TEXT_TIMELINE_UNANSWERED
                                                 : TEXT_NO_MEMORY);
}
