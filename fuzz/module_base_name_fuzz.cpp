// module_base_name over arbitrary bytes in a 1024-byte buffer, terminated
// or not: it writes one NUL within the buffer and nowhere else, and the
// base name it returns follows the last backslash of the first 1023 bytes
// that is not the second byte of a double-byte character, holds none
// itself, and lost at most a short extension after a dot.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include <windows.h>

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

    // Where the path ends as the scan sees it, character by character (a
    // double-byte one whole, or not at all), its last separator and its last
    // dot (-1: none).
    const char *first = before.data();
    size_t length = 0, start = 0;
    long dot = -1;
    while (length < 1023 && first[length] != '\0') {
        if (IsDBCSLeadByte((BYTE)first[length])) {
            if (length + 1 >= 1023 || first[length + 1] == '\0') break;
            length += 2;
            continue;
        }
        if (first[length] == '\\') start = length + 1;
        if (first[length] == '.') dot = (long)length;
        ++length;
    }
    check(base == buffer.data() + start);

    // One NUL written, between the start of the base name and the end of
    // the path; every other byte as it was.
    size_t end = start + strnlen(base, buffer_bytes - start);
    check(end <= length);
    for (size_t i = 0; i < buffer_bytes; ++i)
        check(i == end ? buffer[i] == '\0' : buffer[i] == before[i]);

    // What was cut is the last dot, not the name's first byte, and one to
    // four bytes after it; a path without such a short extension is not cut.
    bool short_extension = dot > (long)start && dot < (long)length - 1 && (long)length - dot - 1 <= 4;
    check(short_extension ? end == (size_t)dot : end == length);
    return 0;
}
