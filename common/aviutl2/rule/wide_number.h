// Unsigned numbers of up to 128 bits as a pair of 64-bit halves: the
// rule's exact products reach 2^95, and the 32-bit build has no 128-bit
// type of the compiler's. Inline: the rule uses them for every object.
#ifndef COMMON_AVIUTL2_RULE_WIDE_NUMBER_H
#define COMMON_AVIUTL2_RULE_WIDE_NUMBER_H

#include <stdint.h>

struct WIDE_NUMBER {
    uint64_t high, low;
};

// a * b, exactly.
inline WIDE_NUMBER wide_multiply(uint64_t a, uint64_t b) {
    if (((a | b) >> 32) == 0) return {0, a * b};  // the usual case: one multiplication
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

// n / d and n % d (d above 0), for n past 64 bits.
WIDE_NUMBER wide_divide_long(WIDE_NUMBER n, uint64_t d, uint64_t *remainder);

// n / d and n % d (d above 0).
inline WIDE_NUMBER wide_divide(WIDE_NUMBER n, uint64_t d, uint64_t *remainder) {
    // Times of real videos stay within 64 bits: the machine divides them.
    if (n.high != 0) return wide_divide_long(n, d, remainder);
    *remainder = n.low % d;
    return {0, n.low / d};
}

// -1, 0 or 1 as a is below, equal to or above b.
inline int wide_compare(WIDE_NUMBER a, WIDE_NUMBER b) {
    if (a.high != b.high) return a.high < b.high ? -1 : 1;
    if (a.low != b.low) return a.low < b.low ? -1 : 1;
    return 0;
}

// a - b, for a not below b.
inline WIDE_NUMBER wide_subtract(WIDE_NUMBER a, WIDE_NUMBER b) {
    return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

// Whether a is below the 64-bit b.
inline bool wide_below(WIDE_NUMBER a, uint64_t b) { return a.high == 0 && a.low < b; }

#endif
