// wsprintfA: the Windows formatter, whose output is limited to 1024 bytes
// with the terminator, whatever the arguments.
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <windows.h>

static const int wsprintf_limit = 1024;  // bytes, terminator included

// Conversions Windows does not know are copied as they stand.
int WINAPIV wsprintfA(LPSTR out, LPCSTR format, ...) {
    va_list args;
    va_start(args, format);
    int n = 0;  // bytes written so far, at most wsprintf_limit - 1
    auto put = [&](const char *bytes, int count) {
        for (int i = 0; i < count && n < wsprintf_limit - 1; ++i) out[n++] = bytes[i];
    };
    for (const char *p = format; *p && n < wsprintf_limit - 1; ++p) {
        if (*p != '%') {
            put(p, 1);
            continue;
        }
        const char *spec = p++;
        bool left = false, zero = false;
        for (; *p == '-' || *p == '0'; ++p) (*p == '-' ? left : zero) = true;
        int width = 0;
        for (; *p >= '0' && *p <= '9'; ++p) width = width * 10 + (*p - '0');
        if (*p == 'l') ++p;
        char piece[32];
        const char *text = piece;
        int length;
        switch (*p) {
        case 'd': case 'i': length = snprintf(piece, sizeof piece, "%d", va_arg(args, int)); break;
        case 'u': length = snprintf(piece, sizeof piece, "%u", va_arg(args, unsigned)); break;
        case 'x': length = snprintf(piece, sizeof piece, "%x", va_arg(args, unsigned)); break;
        case 'X': length = snprintf(piece, sizeof piece, "%X", va_arg(args, unsigned)); break;
        case 'c': piece[0] = (char)va_arg(args, int); length = 1; break;
        case 's':
            text = va_arg(args, const char *);
            if (!text) text = "(null)";
            length = (int)strlen(text);
            break;
        case '%': piece[0] = '%'; length = 1; width = 0; break;
        default:  // unknown or cut-off conversion: copy it literally
            if (!*p) --p;
            put(spec, (int)(p - spec) + 1);
            continue;
        }
        int pad = width > length ? width - length : 0;
        char fill = zero && !left && *p != 's' && *p != 'c' ? '0' : ' ';
        if (!left) for (; pad > 0; --pad) put(&fill, 1);
        put(text, length);
        for (; pad > 0; --pad) put(" ", 1);
    }
    out[n] = '\0';
    va_end(args);
    return n;
}
