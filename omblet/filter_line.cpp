// One filter's settings line.
#include "omblet/filter_line.h"

#include <stdint.h>
#include <string.h>

#include <charconv>

// The longest value: separator, minus sign and ten digits ("," and "false"
// is shorter).
static const size_t longest_value = 12;

// Writes the values of filter at out, which has room for longest_value
// bytes a value; returns the end.
static char *put_values(char *out, const FILTER *filter) {
    char separator = '(';  // "," once the line's first value is written
    for (int j = 0; j < filter->track_n; ++j) {
        *out++ = separator;
        separator = ',';
        out = std::to_chars(out, out + longest_value - 1, filter->track[j]).ptr;
    }
    for (int j = 0; j < filter->check_n; ++j) {
        *out++ = separator;
        separator = ',';
        bool on = filter->check[j] != 0;
        memcpy(out, on ? "true" : "false", on ? 4 : 5);
        out += on ? 4 : 5;
    }
    return out;
}

// Copies count bytes to out; returns the end.
static char *put_bytes(char *out, const char *bytes, size_t count) {
    memcpy(out, bytes, count);
    return out + count;
}

bool append_filter_line(SETTINGS_TEXT *text, const char *base_name, const FILTER *filter) {
    // The base name and the filter's display name go in as bytes: there is
    // no limit to their length.
    const char *name = filter->name ? filter->name : "";
    size_t base_length = strlen(base_name), name_length = strlen(name);
    // Room for the line with the longest values its counts allow, taken at
    // once. A line whose room a size_t cannot hold asks for more memory
    // than there is.
    size_t values = (size_t)(filter->track_n > 0 ? filter->track_n : 0) +
                    (size_t)(filter->check_n > 0 ? filter->check_n : 0);
    size_t fixed = sizeof "AU_" - 1 + sizeof ") #" - 1 + sizeof "\n" - 1;
    if (values > (SIZE_MAX - fixed - base_length - name_length) / longest_value) return false;
    char *start = settings_text_reserve(text, fixed + base_length + values * longest_value + name_length);
    if (!start) return false;
    char *end = put_bytes(start, "AU_", 3);
    end = put_bytes(end, base_name, base_length);
    end = put_values(end, filter);
    end = put_bytes(end, ") #", 3);
    end = put_bytes(end, name, name_length);
    *end++ = '\n';
    settings_text_commit(text, (size_t)(end - start));
    return true;
}
