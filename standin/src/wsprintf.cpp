// wsprintfA: the Windows formatter, whose output is limited to 1024 bytes
// with the terminator, whatever the arguments.
#include <stdarg.h>
#include <string.h>

#include <windows.h>

static const int wsprintf_limit = 1024;  // bytes, terminator included

// Writes value in the given base into piece (at least 12 bytes), without
// a terminator; returns the length. Hand-made: the Trim list formats
// millions of numbers, and snprintf would dominate.
static int format_unsigned(unsigned value, unsigned base, bool upper, bool negative,
                           char *piece) {
    const char *digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char reversed[12];
    int n = 0;
    do {
        reversed[n++] = digits[value % base];
        value /= base;
    } while (value);
    int length = 0;
    if (negative) piece[length++] = '-';
    while (n > 0) piece[length++] = reversed[--n];
    return length;
}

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
        case 'd': case 'i': {
            int value = va_arg(args, int);
            unsigned magnitude = value < 0 ? 0u - (unsigned)value : (unsigned)value;
            length = format_unsigned(magnitude, 10, false, value < 0, piece);
            break;
        }
        case 'u': length = format_unsigned(va_arg(args, unsigned), 10, false, false, piece); break;
        case 'x': length = format_unsigned(va_arg(args, unsigned), 16, false, false, piece); break;
        case 'X': length = format_unsigned(va_arg(args, unsigned), 16, true, false, piece); break;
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
