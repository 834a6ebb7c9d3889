// Unsigned numbers of up to 128 bits as a pair of 64-bit halves: the
// rule's exact products reach 2^95, and the 32-bit build has no 128-bit
// type of the compiler's.
#ifndef COMMON_AVIUTL2_RULE_WIDE_NUMBER_H
#define COMMON_AVIUTL2_RULE_WIDE_NUMBER_H

#include <stdint.h>

struct WIDE_NUMBER {
    uint64_t high, low;
};

// a * b, exactly.
WIDE_NUMBER wide_multiply(uint64_t a, uint64_t b);

// n / d and n % d (d above 0).
WIDE_NUMBER wide_divide(WIDE_NUMBER n, uint64_t d, uint64_t *remainder);

// -1, 0 or 1 as a is below, equal to or above b.
int wide_compare(WIDE_NUMBER a, WIDE_NUMBER b);

// a - b, for a not below b.
WIDE_NUMBER wide_subtract(WIDE_NUMBER a, WIDE_NUMBER b);

// Whether a is below the 64-bit b.
bool wide_below(WIDE_NUMBER a, uint64_t b);

#endif
