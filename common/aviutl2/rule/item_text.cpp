// Reading the item texts of a video-file object.
#include "common/aviutl2/rule/item_text.h"

#include <stdint.h>
#include <string.h>

// The range mode's name, 再生範囲, in UTF-8.
static const char range_mode[] = "\xE5\x86\x8D\xE7\x94\x9F\xE7\xAF\x84\xE5\x9B\xB2";

static const int max_digits = 18;   // below 10^18: fits 64 bits with room
static const int max_decimals = 9;  // 10^9 times a 31-bit scale fits 64 bits

// The end of the comma-separated field that starts at p.
static const char *field_end(const char *p) {
    while (*p && *p != ',') ++p;
    return p;
}

static bool ends_field(char c) { return c == ',' || c == '\0'; }

static unsigned digit_value(char c) { return (unsigned)(unsigned char)c - '0'; }

// The digits at p appended to *mantissa; the first byte past them. Two at a
// time: every object's position passes here. Past 18 digits the mantissa
// wraps, and the caller refuses the text.
static inline const char *read_digits(const char *p, uint64_t *mantissa) {
    uint64_t m = *mantissa;
    for (;;) {
        unsigned a = digit_value(p[0]);
        if (a > 9) break;
        unsigned b = digit_value(p[1]);  // p[0] is a digit, so not the NUL
        if (b > 9) {
            m = m * 10 + a;
            ++p;
            break;
        }
        m = m * 100 + a * 10 + b;
        p += 2;
    }
    *mantissa = m;
    return p;
}

// read_decimal_field, inline where a position is read.
static inline bool read_decimal(const char *text, EXACT_DECIMAL *number, const char **end) {
    const char *p = text;
    number->negative = *p == '-';
    if (number->negative) ++p;
    // Whole part: at least one digit; then, after a point, at least one.
    uint64_t mantissa = 0;
    const char *whole = p;
    p = read_digits(p, &mantissa);
    int digits = (int)(p - whole);
    int decimals = 0;
    bool valid = digits > 0 && digits <= max_digits;
    if (valid && *p == '.') {
        // "12." and ".5" are not the host's form: a digit on each side.
        const char *fraction = ++p;
        p = read_digits(p, &mantissa);
        decimals = (int)(p - fraction);
        valid = decimals > 0 && decimals <= max_decimals && digits + decimals <= max_digits;
    }
    if (!ends_field(*p)) {
        valid = false;
        p = field_end(p);
    }
    *end = p;
    number->mantissa = mantissa;
    number->decimals = decimals;
    return valid;
}

bool read_decimal_field(const char *text, EXACT_DECIMAL *number, const char **end) {
    return read_decimal(text, number, end);
}

// -1, 0 or 1 as |a| is below, equal to or above |b|.
static int compare_magnitudes(const EXACT_DECIMAL *a, const EXACT_DECIMAL *b) {
    uint64_t x = a->mantissa, y = b->mantissa;
    // Both to the same decimals; one that passes 64 bits on the way is the
    // larger, since the other is below 10^18.
    for (int i = a->decimals; i < b->decimals; ++i) {
        if (x > UINT64_MAX / 10) return 1;
        x *= 10;
    }
    for (int i = b->decimals; i < a->decimals; ++i) {
        if (y > UINT64_MAX / 10) return -1;
        y *= 10;
    }
    return x < y ? -1 : x > y ? 1 : 0;
}

// Whether a is above b.
static bool is_above(const EXACT_DECIMAL *a, const EXACT_DECIMAL *b) {
    int sign_a = a->mantissa == 0 ? 0 : a->negative ? -1 : 1;
    int sign_b = b->mantissa == 0 ? 0 : b->negative ? -1 : 1;
    if (sign_a != sign_b) return sign_a > sign_b;
    return sign_a * compare_magnitudes(a, b) > 0;
}

TIMELINE_RESULT read_playback_position(const char *text, PLAYBACK_POSITION *position,
                                       TIMELINE_ITEM *item) {
    *item = TIMELINE_ITEM_POSITION;
    position->range = false;
    EXACT_DECIMAL *start = &position->start;
    if (!text) return TIMELINE_UNREADABLE_ITEM;
    const char *end = nullptr;
    if (!read_decimal(text, start, &end)) return TIMELINE_UNREADABLE_ITEM;
    if (*end == '\0') {  // one value: no movement
        *item = TIMELINE_ITEM_NONE;
        return TIMELINE_DONE;
    }
    // A moving value: one number per point, then the movement's name and
    // its parameter. Only the range mode over one section (two values)
    // plays the source straight on from the first value.
    int values = 1;
    const char *p = end + 1;
    EXACT_DECIMAL value, last_value = *start;
    const size_t mode_bytes = sizeof range_mode - 1;
    bool range = false;
    for (;;) {
        // The range mode's name, found without reading it as a number (its
        // first byte tells it from a number at once).
        if (*p == range_mode[0] && strncmp(p, range_mode, mode_bytes) == 0 &&
            ends_field(p[mode_bytes])) {
            end = p + mode_bytes;
            range = true;
            break;
        }
        if (!read_decimal(p, &value, &end)) break;
        last_value = value;
        ++values;
        if (*end == '\0') return TIMELINE_UNREADABLE_ITEM;  // numbers and no movement
        p = end + 1;
    }
    if (end == p) return TIMELINE_UNREADABLE_ITEM;  // no movement name
    if (!range || values != 2) return TIMELINE_POSITION_MOVES;
    // A range that ends where it starts or before stands still or plays
    // backwards, whatever its second value means otherwise.
    if (!is_above(&last_value, start)) return TIMELINE_POSITION_MOVES;
    // The flags (easing, 参照式) and anything after a "|" (an expression,
    // a time curve) change the speed along the range.
    if (end[0] != ',' || !is_host_off(end + 1)) return TIMELINE_RANGE_SPEED;
    position->range = true;
    position->range_end = last_value;
    *item = TIMELINE_ITEM_NONE;
    return TIMELINE_DONE;
}

TIMELINE_RESULT check_normal_speed(const char *text, TIMELINE_ITEM *item) {
    *item = TIMELINE_ITEM_NONE;
    if (is_host_normal_speed(text)) return TIMELINE_DONE;  // without the general reading
    *item = TIMELINE_ITEM_SPEED;
    if (!text) return TIMELINE_UNREADABLE_ITEM;
    const char *end = nullptr;
    EXACT_DECIMAL speed;
    if (!read_decimal(text, &speed, &end)) return TIMELINE_UNREADABLE_ITEM;
    if (*end != '\0') return TIMELINE_SPEED;  // a moving speed
    uint64_t hundred = 100;
    for (int i = 0; i < speed.decimals; ++i) hundred *= 10;
    if (speed.mantissa != hundred || speed.negative) return TIMELINE_SPEED;
    *item = TIMELINE_ITEM_NONE;
    return TIMELINE_DONE;
}

TIMELINE_RESULT check_loop_off(const char *text, TIMELINE_ITEM *item) {
    *item = TIMELINE_ITEM_LOOP;
    if (!text) return TIMELINE_UNREADABLE_ITEM;
    if (text[0] == '1' && text[1] == '\0') return TIMELINE_LOOP;
    if (!is_host_off(text)) return TIMELINE_UNREADABLE_ITEM;
    *item = TIMELINE_ITEM_NONE;
    return TIMELINE_DONE;
}

// A whole number as the host writes one: digits, no sign, no leading zero.
static bool is_whole_number(const char *text) {
    if (text[0] < '0' || text[0] > '9' || (text[0] == '0' && text[1] != '\0')) return false;
    for (const char *p = text; *p; ++p)
        if (*p < '0' || *p > '9') return false;
    return true;
}

TIMELINE_RESULT check_default_track(const char *text, TIMELINE_ITEM *item) {
    *item = TIMELINE_ITEM_TRACK;
    if (text && !is_host_off(text))
        return is_whole_number(text) ? TIMELINE_TRACK : TIMELINE_UNREADABLE_ITEM;
    *item = TIMELINE_ITEM_NONE;
    return TIMELINE_DONE;
}

TIMELINE_RESULT check_no_rate_adjustment(const char *text, TIMELINE_ITEM *item) {
    *item = TIMELINE_ITEM_RATE_ADJUSTMENT;
    // Its values are not published: whatever is not "0" is some adjustment.
    if (text && !is_host_off(text)) return TIMELINE_RATE_ADJUSTED;
    *item = TIMELINE_ITEM_NONE;
    return TIMELINE_DONE;
}

static bool is_separator(char c) { return c == '\\' || c == '/'; }

TIMELINE_RESULT check_absolute_path(const char *text, TIMELINE_ITEM *item) {
    *item = TIMELINE_ITEM_FILE;
    if (!text) return TIMELINE_UNREADABLE_ITEM;
    if (text[0] == '%') return TIMELINE_PATH_VARIABLE;
    bool drive = is_drive_path(text);
    // \\server\share, \\?\..., \\.\...: a separator pair and a name.
    bool unc = is_separator(text[0]) && is_separator(text[1]) && text[2] != '\0' &&
               !is_separator(text[2]);
    if (!drive && !unc) return TIMELINE_PATH_RELATIVE;
    *item = TIMELINE_ITEM_NONE;
    return TIMELINE_DONE;
}
