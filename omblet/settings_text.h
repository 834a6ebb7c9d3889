// The filter settings text while it is built: it starts in the caller's
// fixed buffer and moves to a heap block of its own only when it outgrows
// that buffer, so no filter's line is ever cut off.
#ifndef OMBLET_SETTINGS_TEXT_H
#define OMBLET_SETTINGS_TEXT_H

#include <stddef.h>

struct SETTINGS_TEXT {
    char *bytes;      // the text so far, always NUL-terminated: the
                      // caller's buffer, or heap once that is outgrown
    size_t length;    // bytes before the NUL
    size_t capacity;  // bytes that bytes can hold, NUL included
    char *heap;       // the heap block, owned by this record; null while
                      // the text is still in the caller's buffer
};

// Starts an empty text in buffer (size bytes, at least 1), which the caller
// owns and keeps alive until settings_text_release.
void settings_text_start(SETTINGS_TEXT *text, char *buffer, size_t size);

// Makes room for count more bytes at the text's end and returns where
// they go; null when no memory could be had for them, and the text is then
// as it was. What is written there joins the text with
// settings_text_commit.
char *settings_text_reserve(SETTINGS_TEXT *text, size_t count);

// Takes count bytes (at most those reserved) written at the text's end
// into the text.
void settings_text_commit(SETTINGS_TEXT *text, size_t count);

// Frees the heap block, if any. The text must not be read afterwards.
void settings_text_release(SETTINGS_TEXT *text);

#endif
