// One filter's settings line.
#include "omblet/filter_line.h"

// Room for the longest value piece: separator, minus sign, ten digits, NUL.
static const int piece_bytes = 16;

int append_filter_line(SETTINGS_TEXT *text, const char *base_name, const FILTER *filter) {
    // The base name and the filter's display name go in as bytes: formatted
    // with wsprintfA they would be cut at its 1024-byte limit.
    const char *name = filter->name ? filter->name : "";
    if (!settings_text_append_string(text, "AU_") || !settings_text_append_string(text, base_name))
        return 0;
    char separator = '(';  // "," once the line's first value is written
    char piece[piece_bytes];
    for (int j = 0; j < filter->track_n; ++j) {
        int n = wsprintfA(piece, "%c%d", separator, filter->track[j]);
        if (!settings_text_append(text, piece, (size_t)n)) return 0;
        separator = ',';
    }
    for (int j = 0; j < filter->check_n; ++j) {
        int n = wsprintfA(piece, "%c%s", separator, filter->check[j] ? "true" : "false");
        if (!settings_text_append(text, piece, (size_t)n)) return 0;
        separator = ',';
    }
    return settings_text_append_string(text, ") #") && settings_text_append_string(text, name) &&
           settings_text_append_string(text, "\n");
}
