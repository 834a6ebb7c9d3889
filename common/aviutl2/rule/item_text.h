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

// Reads [begin, end) as -?digits(.digits)?, with at most 18 digits and 9
// decimals. False for anything else.
bool read_exact_decimal(const char *begin, const char *end, EXACT_DECIMAL *number);

// The checks below return TIMELINE_DONE when the item passes (*item set to
// TIMELINE_ITEM_NONE), otherwise the refusal with *item naming the item.

// Playback position: one value, or the range mode with exactly its two
// values, the second above the first; *start gets the first value (the
// source time of the object's first frame, in seconds).
TIMELINE_RESULT read_start_position(const char *text, EXACT_DECIMAL *start,
                                    TIMELINE_ITEM *item);
// Playback speed: the single value 100.
TIMELINE_RESULT check_normal_speed(const char *text, TIMELINE_ITEM *item);
// Loop playback: off ("0").
TIMELINE_RESULT check_loop_off(const char *text, TIMELINE_ITEM *item);
// The file path: absolute (drive letter or UNC), no host path variable.
TIMELINE_RESULT check_absolute_path(const char *text, TIMELINE_ITEM *item);

#endif
