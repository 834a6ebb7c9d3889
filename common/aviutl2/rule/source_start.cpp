// The source frame a playback position names. Products reach 2^91, past
// 64 bits; a pair of 64-bit halves carries them in both 32- and 64-bit
// builds without a compiler's 128-bit type.
#include "common/aviutl2/rule/source_start.h"

namespace {

struct WIDE {
    uint64_t high, low;
};

WIDE multiply(uint64_t a, uint64_t b) {
    uint64_t a_low = a & 0xFFFFFFFF, a_high = a >> 32;
    uint64_t b_low = b & 0xFFFFFFFF, b_high = b >> 32;
    uint64_t low_low = a_low * b_low;
    uint64_t high_low = a_high * b_low;
    uint64_t low_high = a_low * b_high;
    uint64_t middle = (low_low >> 32) + (high_low & 0xFFFFFFFF) + (low_high & 0xFFFFFFFF);
    WIDE product;
    product.low = (middle << 32) | (low_low & 0xFFFFFFFF);
    product.high = a_high * b_high + (high_low >> 32) + (low_high >> 32) + (middle >> 32);
    return product;
}

// n / d and n % d (d above 0), one bit at a time.
WIDE divide(WIDE n, uint64_t d, uint64_t *remainder) {
    WIDE quotient = {0, 0};
    uint64_t r = 0;
    for (int bit = 127; bit >= 0; --bit) {
        uint64_t next = bit >= 64 ? (n.high >> (bit - 64)) & 1 : (n.low >> bit) & 1;
        bool carry = (r >> 63) != 0;  // r * 2 passes 64 bits: it is above d
        r = (r << 1) | next;
        if (carry || r >= d) {
            r -= d;
            if (bit >= 64) quotient.high |= (uint64_t)1 << (bit - 64);
            else quotient.low |= (uint64_t)1 << bit;
        }
    }
    *remainder = r;
    return quotient;
}

bool less(WIDE a, uint64_t b) { return a.high == 0 && a.low < b; }

}  // namespace

TIMELINE_RESULT source_start_frame(const EXACT_DECIMAL *start, int rate, int scale,
                                   int64_t *frame) {
    if (start->negative && start->mantissa != 0) return TIMELINE_OUT_OF_SOURCE;
    uint64_t unit = 1;  // 10^decimals
    for (int i = 0; i < start->decimals; ++i) unit *= 10;
    // start * rate / scale = n / d frames, n = mantissa * rate,
    // d = unit * scale; q and r from n = q * d + r.
    WIDE n = multiply(start->mantissa, (uint64_t)rate);
    uint64_t d = unit * (uint64_t)scale;
    uint64_t r = 0;
    WIDE q = divide(n, d, &r);
    // The nearest frame start is r (below) or d - r (above) away; the
    // other one lies on the far side. In seconds a distance x is
    // x / (unit * rate), within a millisecond when 1000 x < unit * rate.
    bool up = r >= d - r;
    uint64_t near = up ? d - r : r;
    uint64_t far = d - near;
    uint64_t window = unit * (uint64_t)rate;
    if (!less(multiply(near, 1000), window) || less(multiply(far, 1000), window))
        return TIMELINE_BETWEEN_FRAMES;
    if (q.high != 0 || q.low > (uint64_t)max_source_frame ||
        q.low + (up ? 1 : 0) > (uint64_t)max_source_frame)
        return TIMELINE_OUT_OF_SOURCE;
    *frame = (int64_t)q.low + (up ? 1 : 0);
    return TIMELINE_DONE;
}
