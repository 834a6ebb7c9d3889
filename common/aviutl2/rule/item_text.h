// Reading the item texts of a video-file object exactly as the host writes
// them (alias format, UTF-8): decimals as integers over a power of ten,
// never through floating point.
#ifndef COMMON_AVIUTL2_RULE_ITEM_TEXT_H
#define COMMON_AVIUTL2_RULE_ITEM_TEXT_H

#include <stdint.h>

#include "common/aviutl2/rule/timeline_result.h"

// A decimal number: (negative ? -1 : 1) * mantissa / 10^decimals.
struct EXACT_DECIMAL {
    bool negative;
    uint64_t mantissa;  // below 10^18
    int decimals;       // 0..9
};

// A playback position: its first value and, in the range mode (再生範囲),
// the second.
struct PLAYBACK_POSITION {
    EXACT_DECIMAL start;      // the source time of the object's first frame
    bool range;               // the range mode, over one section
    EXACT_DECIMAL range_end;  // set when range
};

// Reads the comma-separated field at text as -?digits(.digits)?, with at
// most 18 digits and 9 decimals; *end gets the field's end (its comma or
// the text's NUL) in every case. False for anything else.
bool read_decimal_field(const char *text, EXACT_DECIMAL *number, const char **end);

// The checks below return TIMELINE_DONE when the item passes (*item set to
// TIMELINE_ITEM_NONE), otherwise the refusal with *item naming the item.

// Playback position: one value, or the range mode with exactly its two
// values, the second above the first, and its flags field 0 with nothing
// after it (no easing, no expression, no curve: TIMELINE_RANGE_SPEED).
TIMELINE_RESULT read_playback_position(const char *text, PLAYBACK_POSITION *position,
                                       TIMELINE_ITEM *item);
// "100.00", the host's text for speed 100.
inline bool is_host_normal_speed(const char *text) {
    return text && text[0] == '1' && text[1] == '0' && text[2] == '0' && text[3] == '.' &&
           text[4] == '0' && text[5] == '0' && text[6] == '\0';
}

// "0", the host's text for an option that is off.
inline bool is_host_off(const char *text) { return text && text[0] == '0' && text[1] == '\0'; }

// The host's own texts of an object that plays its file as it is (speed
// 100, loop off, the default track, no frame-rate adjustment; the last two
// may be absent), accepted at a glance: every object passes here. Any
// other texts go through the checks below, which tell what is wrong.
inline bool is_plain_playback(const char *speed, const char *loop, const char *track,
                              const char *rate_adjustment) {
    return is_host_normal_speed(speed) && is_host_off(loop) && (!track || is_host_off(track)) &&
           (!rate_adjustment || is_host_off(rate_adjustment));
}

// A path on a drive, "X:\..." or "X:/...": the usual absolute path,
// accepted at a glance.
inline bool is_drive_path(const char *text) {
    char letter = text ? (char)(text[0] | 0x20) : '\0';
    return letter >= 'a' && letter <= 'z' && text[1] == ':' && (text[2] == '\\' || text[2] == '/');
}

// Playback speed: the single value 100.
TIMELINE_RESULT check_normal_speed(const char *text, TIMELINE_ITEM *item);
// Loop playback: off ("0").
TIMELINE_RESULT check_loop_off(const char *text, TIMELINE_ITEM *item);
// Video track: the default one, "0" (null: the host has no such item).
TIMELINE_RESULT check_default_track(const char *text, TIMELINE_ITEM *item);
// Frame-rate adjustment (fps調整): off, "0" (null: the host has no such
// item).
TIMELINE_RESULT check_no_rate_adjustment(const char *text, TIMELINE_ITEM *item);
// The file path: absolute (drive letter or UNC), no host path variable.
TIMELINE_RESULT check_absolute_path(const char *text, TIMELINE_ITEM *item);

#endif
