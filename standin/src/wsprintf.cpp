// wsprintfA: the Windows formatter, whose output is limited to 1024 bytes
// with the terminator, whatever the arguments. The C library formats; the
// conversions the plug-ins and their tests use (%d %i %u %x %X %c %s %%,
// with "-", "0", a width and "l") mean the same to both.
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <windows.h>

static const int wsprintf_limit = 1024;  // bytes, terminator included

int WINAPIV wsprintfA(LPSTR out, LPCSTR format, ...) {
    // Formatted up to one byte past the limit, then cut to what Windows
    // keeps: 1023 bytes and the terminator.
    char formatted[wsprintf_limit + 1];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(formatted, sizeof formatted, format, args);
    va_end(args);
    if (n < 0) n = 0;  // a conversion the C library refuses: an empty text
    if (n > wsprintf_limit - 1) n = wsprintf_limit - 1;
    memcpy(out, formatted, (size_t)n);
    out[n] = '\0';
    return n;
}
