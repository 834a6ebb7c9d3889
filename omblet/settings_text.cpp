// The filter settings text while it is built.
#include "omblet/settings_text.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

void settings_text_start(SETTINGS_TEXT *text, char *buffer, size_t size) {
    text->bytes = buffer;
    text->length = 0;
    text->capacity = size;
    text->heap = nullptr;
    buffer[0] = '\0';  // an empty text is a text: nothing is read unwritten
}

// Makes room for count more bytes and the NUL, doubling the capacity as
// often as needed, and moves the text into a new heap block of that size.
// 0 when memory runs out or the size would not fit in a size_t; the text
// is then untouched, and its block, if any, still owned here.
static int make_room(SETTINGS_TEXT *text, size_t count) {
    size_t capacity = text->capacity;
    while (capacity - text->length - 1 < count) {
        if (capacity > SIZE_MAX / 2) return 0;
        capacity *= 2;
    }
    if (capacity == text->capacity) return 1;
    char *block = (char *)malloc(capacity);
    if (!block) return 0;
    memcpy(block, text->bytes, text->length + 1);
    free(text->heap);  // null while the text was in the caller's buffer
    text->heap = block;
    text->bytes = block;
    text->capacity = capacity;
    return 1;
}

char *settings_text_reserve(SETTINGS_TEXT *text, size_t count) {
    return make_room(text, count) ? text->bytes + text->length : nullptr;
}

void settings_text_commit(SETTINGS_TEXT *text, size_t count) {
    text->length += count;
    text->bytes[text->length] = '\0';
}

void settings_text_release(SETTINGS_TEXT *text) {
    free(text->heap);
    text->heap = nullptr;
    text->bytes = nullptr;
    text->length = 0;
    text->capacity = 0;
}
