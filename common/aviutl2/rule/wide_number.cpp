// Exact arithmetic on numbers past 64 bits.
#include "common/aviutl2/rule/wide_number.h"

WIDE_NUMBER wide_multiply(uint64_t a, uint64_t b) {
    uint64_t a_low = a & 0xFFFFFFFF, a_high = a >> 32;
    uint64_t b_low = b & 0xFFFFFFFF, b_high = b >> 32;
    uint64_t low_low = a_low * b_low;
    uint64_t high_low = a_high * b_low;
    uint64_t low_high = a_low * b_high;
    uint64_t middle = (low_low >> 32) + (high_low & 0xFFFFFFFF) + (low_high & 0xFFFFFFFF);
    WIDE_NUMBER product;
    product.low = (middle << 32) | (low_low & 0xFFFFFFFF);
    product.high = a_high * b_high + (high_low >> 32) + (low_high >> 32) + (middle >> 32);
    return product;
}

WIDE_NUMBER wide_divide(WIDE_NUMBER n, uint64_t d, uint64_t *remainder) {
    WIDE_NUMBER quotient = {0, 0};
    uint64_t r = 0;
    // One bit at a time: slow, but the rule divides once per object.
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

int wide_compare(WIDE_NUMBER a, WIDE_NUMBER b) {
    if (a.high != b.high) return a.high < b.high ? -1 : 1;
    if (a.low != b.low) return a.low < b.low ? -1 : 1;
    return 0;
}

WIDE_NUMBER wide_subtract(WIDE_NUMBER a, WIDE_NUMBER b) {
    WIDE_NUMBER difference;
    difference.low = a.low - b.low;
    difference.high = a.high - b.high - (a.low < b.low ? 1 : 0);
    return difference;
}

bool wide_below(WIDE_NUMBER a, uint64_t b) { return a.high == 0 && a.low < b; }
