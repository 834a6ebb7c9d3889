// The source frame a playback position names, in exact integer arithmetic.
#ifndef COMMON_AVIUTL2_RULE_SOURCE_START_H
#define COMMON_AVIUTL2_RULE_SOURCE_START_H

#include <stdint.h>

#include "common/aviutl2/rule/item_text.h"

// Largest source frame number a Trim list carries (24 bits).
static const int64_t max_source_frame = 16777215;

// The source frame whose start lies within one millisecond of the time
// start (seconds) at rate / scale frames per second (both above 0). The
// host keeps positions to the millisecond, rounded or cut, so the start of
// a frame always lies that close to its position text. TIMELINE_DONE with
// *frame set when exactly one frame start does (ties of the rounding go
// up); TIMELINE_BETWEEN_FRAMES when none or more than one does;
// TIMELINE_OUT_OF_SOURCE when the time is negative or the frame passes
// max_source_frame.
TIMELINE_RESULT source_start_frame(const EXACT_DECIMAL *start, int rate, int scale, int64_t *frame);

// A range position (再生範囲) plays the source at speed 100 only when its
// end lies frames * scale / rate seconds past its start (the object's
// length at the source's rate), or one frame less, within a millisecond
// either way. TIMELINE_DONE for that or for a position without a range,
// TIMELINE_RANGE_SPEED otherwise. frames: the object's length in frames.
TIMELINE_RESULT check_range_speed(const PLAYBACK_POSITION *position, int64_t frames, int rate,
                                  int scale);

#endif
