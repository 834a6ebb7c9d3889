// The source frame a playback position names, and whether a range plays at
// normal speed. Products reach 2^95, past 64 bits.
#include "common/aviutl2/rule/source_start.h"

#include "common/aviutl2/rule/wide_number.h"

namespace {

// 10^n for n from 0 to 9, the decimals an exact decimal may have.
uint64_t power_of_ten(int n) {
    static const uint64_t powers[] = {1,       10,       100,       1000,       10000,
                                      100000,  1000000,  10000000,  100000000,  1000000000};
    return powers[n];
}

}  // namespace

TIMELINE_RESULT source_start_frame(const EXACT_DECIMAL *start, int rate, int scale,
                                   int64_t *frame) {
    if (start->negative && start->mantissa != 0) return TIMELINE_OUT_OF_SOURCE;
    uint64_t unit = power_of_ten(start->decimals);
    // start * rate / scale = n / d frames, n = mantissa * rate,
    // d = unit * scale; q and r from n = q * d + r.
    WIDE_NUMBER n = wide_multiply(start->mantissa, (uint64_t)rate);
    uint64_t d = unit * (uint64_t)scale;
    uint64_t r = 0;
    WIDE_NUMBER q = wide_divide(n, d, &r);
    // The nearest frame start is r (below) or d - r (above) away; the
    // other one lies on the far side. In seconds a distance x is
    // x / (unit * rate), within a millisecond when 1000 x < unit * rate.
    bool up = r >= d - r;
    uint64_t near = up ? d - r : r;
    uint64_t far = d - near;
    uint64_t window = unit * (uint64_t)rate;
    bool within = d <= UINT64_MAX / 1000  // then neither product passes 64 bits
                      ? near * 1000 < window && far * 1000 >= window
                      : wide_below(wide_multiply(near, 1000), window) &&
                            !wide_below(wide_multiply(far, 1000), window);
    if (!within) return TIMELINE_BETWEEN_FRAMES;
    if (q.high != 0 || q.low > (uint64_t)max_source_frame ||
        q.low + (up ? 1 : 0) > (uint64_t)max_source_frame)
        return TIMELINE_OUT_OF_SOURCE;
    *frame = (int64_t)q.low + (up ? 1 : 0);
    return TIMELINE_DONE;
}

namespace {

// value * 10^(decimals - value's decimals) into *aligned; false when it
// passes 64 bits.
bool align(const EXACT_DECIMAL *value, int decimals, uint64_t *aligned) {
    uint64_t v = value->mantissa;
    for (int i = value->decimals; i < decimals; ++i) {
        if (v > UINT64_MAX / 10) return false;
        v *= 10;
    }
    *aligned = v;
    return true;
}

// Whether end - start lies within tolerance of frames * scale / rate
// seconds, all in units of 10^-decimals seconds: |difference * rate -
// frames * scale * 10^decimals| <= tolerance * rate.
bool lasts_frames(uint64_t difference, uint64_t unit, uint64_t tolerance, int64_t frames,
                  int rate, int scale) {
    if (frames < 0) return false;
    WIDE_NUMBER played = wide_multiply(difference, (uint64_t)rate);
    WIDE_NUMBER expected = wide_multiply((uint64_t)frames * (uint64_t)scale, unit);
    WIDE_NUMBER gap = wide_compare(played, expected) >= 0 ? wide_subtract(played, expected)
                                                          : wide_subtract(expected, played);
    return wide_compare(gap, wide_multiply(tolerance, (uint64_t)rate)) <= 0;
}

}  // namespace

TIMELINE_RESULT check_range_speed(const PLAYBACK_POSITION *position, int64_t frames, int rate,
                                  int scale) {
    if (!position->range) return TIMELINE_DONE;
    const EXACT_DECIMAL *start = &position->start, *end = &position->range_end;
    // Only a start at or past 0 reaches here, and the end lies above it.
    if (end->negative || (start->negative && start->mantissa != 0)) return TIMELINE_RANGE_SPEED;
    int decimals = start->decimals > end->decimals ? start->decimals : end->decimals;
    if (decimals < 3) decimals = 3;  // a millisecond must be a whole unit
    uint64_t unit = power_of_ten(decimals), tolerance = power_of_ten(decimals - 3);
    uint64_t a = 0, b = 0;
    // Times past 10^10 seconds play no video at normal speed.
    if (!align(start, decimals, &a) || !align(end, decimals, &b) || b <= a)
        return TIMELINE_RANGE_SPEED;
    // The host writes the end as start + frames / fps, rounded to the
    // millisecond; a writer that counts to the last frame's start gives one
    // frame less. Either, within a millisecond each way, is speed 100.
    if (lasts_frames(b - a, unit, tolerance, frames, rate, scale) ||
        lasts_frames(b - a, unit, tolerance, frames - 1, rate, scale))
        return TIMELINE_DONE;
    return TIMELINE_RANGE_SPEED;
}
