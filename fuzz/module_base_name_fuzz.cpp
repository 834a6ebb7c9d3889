// module_base_name over arbitrary bytes in a 1024-byte buffer, terminated
// or not: it writes one NUL within the buffer and nowhere else, and the
// base name it returns follows the last backslash of the first 1023 bytes,
// holds none itself, and lost at most a short extension after a dot.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "omblet/module_base_name.h"

static void check(bool holds) {
    if (!holds) abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const size_t buffer_bytes = 1024;
    std::vector<char> buffer(buffer_bytes, 'x');  // on the heap: overruns show
    size_t copied = size < buffer_bytes ? size : buffer_bytes;
    memcpy(buffer.data(), data, copied);
    if (copied < buffer_bytes) buffer[copied] = '\0';
    const std::vector<char> before = buffer;

    char *base = module_base_name(buffer.data());

    // Where the path ends as the scan sees it, and its last separator.
    size_t length = strnlen(before.data(), 1023);
    const char *first = before.data();
    size_t start = 0;
    for (size_t i = 0; i < length; ++i)
        if (first[i] == '\\') start = i + 1;
    check(base == buffer.data() + start);

    // One NUL written, between the start of the base name and the end of
    // the path; every other byte as it was.
    size_t end = start + strnlen(base, buffer_bytes - start);
    check(end <= length);
    for (size_t i = 0; i < buffer_bytes; ++i)
        check(i == end ? buffer[i] == '\0' : buffer[i] == before[i]);

    // What was cut is a dot that is not the name's first byte, and one to
    // four bytes after it; a path without a short extension is not cut.
    if (end < length) {
        check(first[end] == '.' && end > start && length - end - 1 >= 1 && length - end - 1 <= 4);
        check(memchr(first + end + 1, '.', length - end - 1) == nullptr);
    } else {
        const char *dot = (const char *)memrchr(first + start, '.', length - start);
        check(!dot || dot == first + start || dot == first + length - 1 || first + length - dot - 1 > 4);
    }
    return 0;
}
