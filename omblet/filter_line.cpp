// One filter's settings line.
#include "omblet/filter_line.h"

#include <string.h>

#include <charconv>

// The values of a line are gathered in a chunk of this many bytes and
// appended a chunk at a time.
static const size_t chunk_bytes = 256;
// Room for the longest value: separator, minus sign and ten digits.
static const size_t longest_value = 12;

// Values formatted but not yet appended to the text.
struct VALUE_CHUNK {
    char bytes[chunk_bytes];
    size_t used;
    char separator;  // "(" before the line's first value, "," after
};

// Appends what chunk holds and empties it; 0 when memory ran out.
static int flush_chunk(SETTINGS_TEXT *text, VALUE_CHUNK *chunk) {
    int appended = settings_text_append(text, chunk->bytes, chunk->used);
    chunk->used = 0;
    return appended;
}

// Room for one more value, flushing the chunk when it is full.
static int room_for_value(SETTINGS_TEXT *text, VALUE_CHUNK *chunk) {
    return chunk->used + longest_value <= chunk_bytes || flush_chunk(text, chunk);
}

static void put_separator(VALUE_CHUNK *chunk) {
    chunk->bytes[chunk->used++] = chunk->separator;
    chunk->separator = ',';
}

int append_filter_line(SETTINGS_TEXT *text, const char *base_name, const FILTER *filter) {
    // The base name and the filter's display name go in as bytes: there is
    // no limit to their length.
    const char *name = filter->name ? filter->name : "";
    if (!settings_text_append_string(text, "AU_") || !settings_text_append_string(text, base_name))
        return 0;
    VALUE_CHUNK chunk;
    chunk.used = 0;
    chunk.separator = '(';
    for (int j = 0; j < filter->track_n; ++j) {
        if (!room_for_value(text, &chunk)) return 0;
        put_separator(&chunk);
        char *at = chunk.bytes + chunk.used;
        chunk.used = (size_t)(std::to_chars(at, at + longest_value - 1, filter->track[j]).ptr -
                              chunk.bytes);
    }
    for (int j = 0; j < filter->check_n; ++j) {
        if (!room_for_value(text, &chunk)) return 0;
        put_separator(&chunk);
        const char *state = filter->check[j] ? "true" : "false";
        size_t length = filter->check[j] ? 4 : 5;
        memcpy(chunk.bytes + chunk.used, state, length);
        chunk.used += length;
    }
    return flush_chunk(text, &chunk) && settings_text_append_string(text, ") #") &&
           settings_text_append_string(text, name) && settings_text_append_string(text, "\n");
}
