// A time as AviUtl2 writes one in an item's text: seconds with three
// decimals, the millisecond rounded. Shared by the tests and the benchmark
// that play the host's timeline.
#ifndef TESTS_SUPPORT_HOST_SECONDS_H
#define TESTS_SUPPORT_HOST_SECONDS_H

#include <stdint.h>
#include <stdio.h>

#include <string>

// numerator / denominator seconds (both above 0), as the host writes them.
inline std::string host_seconds_text(int64_t numerator, int64_t denominator) {
    int64_t ms = (2 * numerator * 1000 + denominator) / (2 * denominator);
    char text[32];
    snprintf(text, sizeof text, "%lld.%03lld", (long long)(ms / 1000), (long long)(ms % 1000));
    return text;
}

#endif
