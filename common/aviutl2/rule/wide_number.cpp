// Division of a number past 64 bits.
#include "common/aviutl2/rule/wide_number.h"

WIDE_NUMBER wide_divide_long(WIDE_NUMBER n, uint64_t d, uint64_t *remainder) {
    WIDE_NUMBER quotient = {0, 0};
    uint64_t r = 0;
    // One bit at a time: only texts no host writes get here.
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
